// Where the program's seed line comes from on this host.
#pragma once
#include <mutex>
#include <optional>
#include <string>

namespace host::input {

enum class LineInput {
  stream,  // standard input is a file or pipe: the line as it stands there
  editor,  // the keyboard: key by key, echoed onto the screen
};

// With the editor, a terminal's `echo_fd` (or -1) shows the line as it is typed as well:
// the keyboard's terminal, when no screen of ours is on it.
void set_line_input(LineInput input, int echo_fd);

// The seed line given on the command line: the program's line read takes it as if it were
// typed, echoed as the keyboard's keys are, whatever set_line_input() chose.
void give_line(std::string text);
// The line the program read last, as it received it (no longer than it asked for); nothing
// before the first. Any thread.
std::optional<std::string> line_read();

// The line input of one machine: where its line comes from, the line given and the one read
// last, and a key half read (for the console's next key read).
struct LineState {
  LineInput input = LineInput::stream;
  int echo_fd = -1;
  std::optional<std::string> given;
  std::mutex last_guard;
  std::optional<std::string> last;  // under last_guard
  int pending_scan_code = -1;
};
// From now on the functions above and the console's reads reach this one (a Machine's, which
// outlives the installation); null: the process's own again, from its first use. Returns the
// one installed before.
LineState* install_line_state(LineState* state);

}  // namespace host::input
