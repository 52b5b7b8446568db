// The session's text screen and the route of the program's text output.
#include "text/session.h"

#include <atomic>

namespace host {
namespace {

std::atomic<TextSession*> installed_session{nullptr};

// The acquire load pairs with the exchange in install_text_session: whatever was written to a
// session before its installation is seen here. With none installed, the process's own is made at
// first use.
TextSession& text_session() {
  if (TextSession* const installed = installed_session.load(std::memory_order_acquire))
    return *installed;
  static TextSession own;
  return own;
}

}  // namespace

std::atomic<bool> screen_taken_flag{false};

// The session is not owned, only pointed to; the caller gets the earlier one back and can install
// it again.
TextSession* install_text_session(TextSession* session) {
  screen_taken_flag.store(false, std::memory_order_release);
  return installed_session.exchange(session, std::memory_order_acq_rel);
}

TextScreen& session_screen() { return text_session().screen; }

void set_console_output(ConsoleOutput mode) { text_session().output = mode; }
ConsoleOutput console_output() { return text_session().output; }

// Acts on the installed session, and leaves its console output mode as set.
void fresh_screen(int rows, int cols) {
  session_screen().reset(rows, cols);
  screen_taken_flag.store(false, std::memory_order_release);
}

void note_stream_at_line_start(bool at_start) { text_session().stream_line_start = at_start; }
bool stream_at_line_start() { return text_session().stream_line_start; }

}  // namespace host
