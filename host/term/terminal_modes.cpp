// The terminal's modes: set for single keys while the program runs, always given back as found.
#include "term/terminal_modes.h"

#include <unistd.h>

#include "term/terminal_guard.h"

namespace host {

// Keeps one copy of the modes found at the start and switches between it and a single-key variant
// derived from it. The switches run under the mutex through apply_locked, and single_keys_
// survives set_aside so that resume can bring back the modes in use.
TerminalModes::TerminalModes(int fd) : fd_(fd) {
  found_ = isatty(fd) == 1 && tcgetattr(fd, &saved_) == 0;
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
  // The guard learns the saved modes before the change, so a crash in between can still put them
  // back.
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
  apply_locked(false);
}

void TerminalModes::set_aside() {
  if (!found_) return;
  std::lock_guard lock(mutex_);
  apply_locked(false);
}

void TerminalModes::resume() {
  if (!found_) return;
  std::lock_guard lock(mutex_);
  apply_locked(single_keys_);
}

}  // namespace host
