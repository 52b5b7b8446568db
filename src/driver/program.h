// The top level: sizes, workspace, the stages in their order, the keys after the picture.
#pragma once

// Runs the whole program and returns its exit status: 0 after a normal run,
// 1 after a "? " message.
int run_program();
