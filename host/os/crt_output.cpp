// The program's standard output: onto the session's screen, and as plain text where it belongs.
#include <cstring>
#include <unistd.h>

#include "os/crt.h"
#include "term/fd_io.h"
#include "text/session.h"

// The screen model always follows; the stream gets the text while no presenter shows the
// screen.
void crt_print(const char* text) {
  const size_t length = std::strlen(text);
  host::session_screen().write(text, length);
  const bool presented =
      host::console_output() == host::ConsoleOutput::screen && host::screen_taken();
  if (!presented) host::write_all(STDOUT_FILENO, {text, length});
}

void crt_putc_at(uint16_t row, uint16_t col, char c) {
  host::take_screen();
  host::session_screen().put_at(row, col, static_cast<uint8_t>(c));
}
