// The terminal's modes: set for single keys while the program runs, always given back as found.
#include "term/terminal_modes.h"

#include <unistd.h>

namespace host {

TerminalModes::TerminalModes(int fd) : fd_(fd) {
  found_ = isatty(fd) == 1 && tcgetattr(fd, &saved_) == 0;
}

void TerminalModes::single_keys() {
  if (!found_) return;
  termios keys = saved_;
  keys.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ECHONL | IEXTEN));
  keys.c_iflag &= static_cast<tcflag_t>(~(ICRNL | INLCR | IGNCR | IXON));
  keys.c_lflag |= ISIG;
  // Ctrl+Z is a key: a program stopped with our modes and a hidden cursor would leave the
  // shell a terminal it cannot use.
  keys.c_cc[VSUSP] = _POSIX_VDISABLE;
  keys.c_cc[VMIN] = 1;
  keys.c_cc[VTIME] = 0;
  tcsetattr(fd_, TCSANOW, &keys);
}

void TerminalModes::restore() {
  if (found_) tcsetattr(fd_, TCSANOW, &saved_);
}

}  // namespace host
