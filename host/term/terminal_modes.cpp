// The terminal's modes: set for single keys while the program runs, always given back as found.
#include "term/terminal_modes.h"

#include <pthread.h>
#include <unistd.h>

#include <csignal>

#include "term/terminal_guard.h"

namespace host::term {

// Keeps one copy of the modes found at the start and switches between it and a single-key variant
// derived from it. The switches run under the mutex through apply_locked, and single_keys_
// survives set_aside so that resume can bring back the modes in use.
TerminalModes::TerminalModes(int fd) : fd_(fd) {
  found_ = isatty(fd) == 1 && tcgetattr(fd, &saved_) == 0;
}

SignalHeld::SignalHeld(int signal_number) {
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, signal_number);
  pthread_sigmask(SIG_BLOCK, &held, &earlier_);
}

SignalHeld::~SignalHeld() { pthread_sigmask(SIG_SETMASK, &earlier_, nullptr); }

bool holds_foreground(int fd) {
  const pid_t foreground = tcgetpgrp(fd);
  return foreground < 0 || foreground == getpgrp();
}

void TerminalModes::apply_locked(Modes modes) {
  if (modes == Modes::as_found) {
    tcsetattr(fd_, TCSANOW, &saved_);
    terminal_guard::modes_restored();
    return;
  }
  termios single = saved_;
  single.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ECHONL | IEXTEN));
  single.c_iflag &= static_cast<tcflag_t>(~(ICRNL | INLCR | IGNCR | IXON));
  single.c_lflag |= ISIG;
  single.c_cc[VMIN] = 1;
  single.c_cc[VTIME] = 0;
  terminal_guard::modes_changed(fd_, saved_);
  tcsetattr(fd_, TCSANOW, &single);
}

void TerminalModes::single_keys() {
  if (!found_) return;
  std::lock_guard lock(mutex_);
  in_use_ = Modes::single_keys;
  apply_locked(in_use_);
}

void TerminalModes::restore() {
  if (!found_) return;
  std::lock_guard lock(mutex_);
  in_use_ = Modes::as_found;
  // Ended in the background, the process has left the modes to the shell since its stop.
  if (waiting_) {
    waiting_ = false;
    terminal_guard::modes_restored();
    return;
  }
  apply_locked(Modes::as_found);
}

void TerminalModes::set_aside() {
  if (!found_) return;
  std::lock_guard lock(mutex_);
  waiting_ = false;
  // Under a wrapper the shell sees the job stop first and may have the terminal back
  // already: the modes are set rather than stopping the process for good with SIGTTOU.
  const SignalHeld allowed(SIGTTOU);
  if (holds_foreground(fd_)) apply_locked(Modes::as_found);
}

void TerminalModes::resume() {
  if (!found_) return;
  std::lock_guard lock(mutex_);
  waiting_ = !holds_foreground(fd_);
  if (!waiting_) apply_locked(in_use_);
}

void TerminalModes::catch_up() {
  if (!found_) return;
  std::lock_guard lock(mutex_);
  if (!waiting_ || !holds_foreground(fd_)) return;
  waiting_ = false;
  apply_locked(in_use_);
}

}  // namespace host::term
