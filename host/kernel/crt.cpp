// The program's console streams: text out to the screen and the stream, the line and keys in.
#include "os/crt.h"

#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "input/keyboard.h"
#include "input/line_editor.h"
#include "input/line_input.h"
#include "input/stdin_buffer.h"
#include "os/kbd.h"
#include "slots/installed.h"
#include "term/fd_io.h"
#include "text/cp437.h"
#include "text/machine_text.h"

namespace {

host::slots::Installed<host::input::LineState> installed_line_state;

host::input::LineState& line_state() { return installed_line_state.get(); }

bool presented() {
  return host::text::console_output() == host::text::ConsoleOutput::screen &&
         host::text::screen_taken();
}

// The given line, typed onto the screen; the plain stream shows its echo as a terminal would.
std::string type_given_line(const std::string& text, size_t longest) {
  std::string line = host::input::type_line(text, host::text::machine_text_screen(), longest);
  if (!presented()) {
    host::term::write_all(STDOUT_FILENO, host::text::cp437_line_to_utf8(line) + "\n");
    host::text::note_stream_at_line_start(true);
  }
  return line;
}

// A line of at most size - 1 characters into the program's buffer.
void copy_line(const std::string& line, char* buf, size_t size) {
  if (size == 0) return;
  std::memcpy(buf, line.data(), line.size());
  buf[line.size()] = '\0';
}

}  // namespace

// The screen model always follows; the stream gets the text while no presenter shows the
// screen.
void crt_print(const char* text) {
  const size_t length = std::strlen(text);
  host::text::machine_text_screen().write(text, length);
  if (presented() || length == 0) return;
  host::term::write_all(STDOUT_FILENO, {text, length});
  host::text::note_stream_at_line_start(text[length - 1] == '\n');
}

void crt_putc_at(uint16_t row, uint16_t col, char c) {
  host::text::take_screen();
  host::text::machine_text_screen().put_at(row, col, static_cast<uint8_t>(c));
}

void host::input::set_line_input(host::input::LineInput input, int echo) {
  LineState& state = line_state();
  state.input = input;
  state.echo_fd = echo;
}

void host::input::give_line(std::string text) { line_state().given = std::move(text); }

host::input::LineState* host::input::install_line_state(LineState* state) {
  return installed_line_state.install(state);
}

void crt_read_line(char* buf, size_t size) {
  host::input::LineState& state = line_state();
  const size_t longest = size > 0 ? size - 1 : 0;
  if (state.given) {
    copy_line(type_given_line(*std::exchange(state.given, std::nullopt), longest), buf, size);
  } else if (state.input == host::input::LineInput::editor) {
    copy_line(host::input::edit_line(host::input::keyboard(), host::text::machine_text_screen(),
                                     longest, state.echo_fd),
              buf, size);
    // The terminal's echo of the line ends it, whatever ended the input.
    if (state.echo_fd >= 0) host::text::note_stream_at_line_start(true);
  } else {
    host::input::stdin_buffer().read_line(buf, size);
  }
  std::lock_guard lock(state.last_guard);
  state.last = size > 0 ? buf : "";
}

std::optional<std::string> host::input::line_read() {
  LineState& state = line_state();
  std::lock_guard lock(state.last_guard);
  return state.last;
}

void crt_discard_input() { host::input::stdin_buffer().discard(); }

// A key without a character comes in two reads, as from a PC keyboard: 0 or 224 first, then
// its scan code.
int crt_getch() {
  host::input::LineState& state = line_state();
  if (state.pending_scan_code >= 0) {
    const int scan_code = state.pending_scan_code;
    state.pending_scan_code = -1;
    return scan_code;
  }
  KBDKEYINFO key{};
  KbdCharIn(&key, IO_WAIT, 0);
  if ((key.char_code == 0 || key.char_code == 224) && key.scan_code != 0)
    state.pending_scan_code = key.scan_code;
  return key.char_code;
}
