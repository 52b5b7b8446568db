// The terminal put back as it was found on every way out, the abrupt ones included.
#pragma once
#include <string_view>
#include <termios.h>

namespace host::term::terminal_guard {

// The host's orderly ends (the program's return, a handled signal, a lost display) give the
// terminal back themselves. For the rest this guard keeps what the host changed: the modes
// of the keyboard's terminal, and what its output turned on at the terminal that shows the
// screen (the alternate screen, a hidden cursor, colours).

// The modes of `fd` are changed; `found` are the ones to set again.
void modes_changed(int fd, const termios& found);
void modes_restored();
// Writes `bytes` to the terminal on `fd` that shows the host's screen, keeping what they changed.
void send(int fd, std::string_view bytes);

// From now on an uncaught exception, an abort, exit() from anywhere, and the fatal signals
// (SIGSEGV, SIGBUS, SIGILL, SIGFPE) put the terminal back before the process ends as it
// would have; a fatal signal ends it by the same signal.
void install();

// Puts back what is still changed, with calls that are safe in a signal handler. Anything
// the guard restores it forgets, so a second call sends nothing.
void restore_now();

}  // namespace host::term::terminal_guard
