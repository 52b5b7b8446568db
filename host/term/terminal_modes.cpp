// The terminal's modes: set for single keys while the program runs, always given back as found.
#include "term/terminal_modes.h"

#include <pthread.h>
#include <unistd.h>

#include <csignal>

#include "term/terminal_guard.h"

namespace host {
namespace {

// For a stop: SIGTTOU held back on this thread, so that modes set as the shell takes the
// terminal back (under a wrapper the shell sees the job stop first) are set rather than
// stopping the process for good.
class TerminalOutputAllowed {
 public:
  TerminalOutputAllowed() {
    sigset_t tty_output;
    sigemptyset(&tty_output);
    sigaddset(&tty_output, SIGTTOU);
    pthread_sigmask(SIG_BLOCK, &tty_output, &earlier_);
  }
  ~TerminalOutputAllowed() { pthread_sigmask(SIG_SETMASK, &earlier_, nullptr); }
  TerminalOutputAllowed(const TerminalOutputAllowed&) = delete;
  TerminalOutputAllowed& operator=(const TerminalOutputAllowed&) = delete;

 private:
  sigset_t earlier_{};
};

}  // namespace

TerminalModes::TerminalModes(int fd) : fd_(fd) {
  found_ = isatty(fd) == 1 && tcgetattr(fd, &saved_) == 0;
}

// A terminal that is not the controlling one has no foreground of ours to lose.
bool TerminalModes::in_foreground() const {
  const pid_t foreground = tcgetpgrp(fd_);
  return foreground < 0 || foreground == getpgrp();
}

void TerminalModes::apply_locked(bool keys) {
  if (!keys) {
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
  single_keys_ = true;
  apply_locked(true);
}

void TerminalModes::restore() {
  if (!found_) return;
  std::lock_guard lock(mutex_);
  single_keys_ = false;
  // Ended in the background, the process has left the modes to the shell since its stop.
  if (waiting_) {
    waiting_ = false;
    terminal_guard::modes_restored();
    return;
  }
  apply_locked(false);
}

void TerminalModes::set_aside() {
  if (!found_) return;
  std::lock_guard lock(mutex_);
  waiting_ = false;
  const TerminalOutputAllowed allowed;
  if (in_foreground()) apply_locked(false);
}

void TerminalModes::resume() {
  if (!found_) return;
  std::lock_guard lock(mutex_);
  waiting_ = !in_foreground();
  if (!waiting_) apply_locked(single_keys_);
}

void TerminalModes::catch_up() {
  if (!found_) return;
  std::lock_guard lock(mutex_);
  if (!waiting_ || !in_foreground()) return;
  waiting_ = false;
  apply_locked(single_keys_);
}

}  // namespace host
