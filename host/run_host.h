// The process around the program: the terminal, the keyboard, and the host's main-thread loop.
#pragma once
#include "options.h"

namespace host {

// Runs `program` on a thread of its own while this thread serves the host, and returns
// the program's exit status. An ending signal ends the process from here (128 + signal).
int run_host(const Options& options, int (*program)());

}  // namespace host
