// The terminal's modes: set for single keys while the program runs, always given back as found.
#pragma once
#include <termios.h>

namespace host {

class TerminalModes {
 public:
  // Notes the modes of `fd` if it is a terminal; changes nothing yet.
  explicit TerminalModes(int fd);
  bool is_terminal() const { return found_; }
  // Keys one at a time: no line editing, no echo, Enter as 13. Ctrl+C still interrupts;
  // Ctrl+Z is an ordinary key.
  void single_keys();
  // The modes as found, for the terminal's own line editing and echo, and at the end.
  void restore();

 private:
  int fd_;
  bool found_ = false;
  termios saved_{};
};

}  // namespace host
