// X's errors for the window: SDL's wake-up messages to its own window as it closes passed over.
#pragma once

namespace host::window {

// Installs Xlib's error handler. Call it before SDL's video starts: SDL puts a handler of its
// own in front while its video runs, and passes every error on to the one it found.
void watch_x_errors();

}  // namespace host::window
