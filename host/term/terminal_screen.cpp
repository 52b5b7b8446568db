// The terminal's screen: its size as the terminal reports it, and cursor moves.
#include "term/terminal_screen.h"

#include <sys/ioctl.h>

namespace host::term {

TerminalSize query_terminal_size(int fd) {
  winsize ws{};
  if (ioctl(fd, TIOCGWINSZ, &ws) != 0) return {};
  return {ws.ws_col, ws.ws_row, ws.ws_xpixel, ws.ws_ypixel};
}

std::string cursor_to(int row, int col) {
  return "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(col + 1) + 'H';
}

}  // namespace host::term
