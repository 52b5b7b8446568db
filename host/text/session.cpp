// The session's text screen and the route of the program's text output.
#include "text/session.h"

#include <atomic>

namespace host {
namespace {

std::atomic<ConsoleOutput> output{ConsoleOutput::plain};
std::atomic<bool> stream_line_start{true};

}  // namespace

std::atomic<bool> screen_taken_flag{false};

TextScreen& session_screen() {
  static TextScreen screen(DEFAULT_ROWS, DEFAULT_COLS);
  return screen;
}

void set_console_output(ConsoleOutput mode) { output = mode; }
ConsoleOutput console_output() { return output; }

void note_stream_at_line_start(bool at_start) { stream_line_start = at_start; }
bool stream_at_line_start() { return stream_line_start; }

}  // namespace host
