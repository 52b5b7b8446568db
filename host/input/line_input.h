// Where the program's seed line comes from on this host.
#pragma once
#include <string>

#include "term/terminal_modes.h"

namespace host {

enum class LineInput {
  stream,            // standard input is a file or pipe: the line as it stands there
  terminal_editing,  // a terminal, but no screen of ours on it: its own editing and echo
  editor,            // our screen on the terminal: key by key, echoed onto the screen
};

// With terminal_editing, `modes` are set for single keys once the line is read.
void set_line_input(LineInput input, TerminalModes* modes);

// The line the program read last, as it received it (no longer than it asked for); empty
// before the first. Any thread.
std::string line_read();

}  // namespace host
