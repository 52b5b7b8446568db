// The program's standard output: onto the session's screen, and as plain text where it belongs.
#include <cstring>
#include <unistd.h>

#include "os/crt.h"
#include "term/fd_io.h"
#include "text/session.h"

namespace {

// The screen model always follows; the stream gets the text while no presenter shows the
// screen, except a character painted onto a placed cursor.
void write_text(const char* text, size_t length) {
  const bool painting = length == 1 && host::cursor_placed();
  host::session_screen().write(text, length);
  host::note_cursor_placed(false);
  const bool presented =
      host::console_output() == host::ConsoleOutput::screen && host::screen_taken();
  if (!presented && !painting) host::write_all(STDOUT_FILENO, {text, length});
}

}  // namespace

void crt_print(const char* text) { write_text(text, std::strlen(text)); }

void crt_putc(char c) { write_text(&c, 1); }
