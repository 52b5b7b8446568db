// The session's text screen and the route of the program's text output.
#include "text/session.h"

#include <atomic>

namespace host {
namespace {

std::atomic<ConsoleOutput> output{ConsoleOutput::plain};
std::atomic<bool> taken{false};
std::atomic<bool> stream_line_start{true};

}  // namespace

TextScreen& session_screen() {
  static TextScreen screen(DEFAULT_ROWS, DEFAULT_COLS);
  return screen;
}

void set_console_output(ConsoleOutput mode) { output = mode; }
ConsoleOutput console_output() { return output; }

// A plain store, no read-modify-write: the spinner passes here at every step.
void take_screen() { taken.store(true, std::memory_order_release); }
bool screen_taken() { return taken.load(std::memory_order_acquire); }

void fresh_screen(int rows, int cols) {
  session_screen().reset(rows, cols);
  taken.store(false, std::memory_order_release);
}

void note_stream_at_line_start(bool at_start) { stream_line_start = at_start; }
bool stream_at_line_start() { return stream_line_start; }

}  // namespace host
