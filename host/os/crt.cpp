// The program's console streams: text out to the screen and the stream, the line and keys in.
#include "os/crt.h"

#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string>

#include "input/keyboard.h"
#include "input/line_editor.h"
#include "input/line_input.h"
#include "input/stdin_buffer.h"
#include "os/kbd.h"
#include "term/fd_io.h"
#include "text/session.h"

namespace {

host::LineInput line_input = host::LineInput::stream;
host::TerminalModes* terminal_modes = nullptr;

std::mutex last_line_guard;
std::string last_line;

// A key without a character comes in two reads, as from a PC keyboard: 0 or 224 first,
// then its scan code.
int pending_scan_code = -1;

}  // namespace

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

void host::set_line_input(LineInput input, TerminalModes* modes) {
  line_input = input;
  terminal_modes = modes;
}

void crt_read_line(char* buf, size_t size) {
  if (line_input != host::LineInput::editor) {
    host::stdin_buffer().read_line(buf, size);
    if (line_input == host::LineInput::terminal_editing && terminal_modes != nullptr)
      terminal_modes->single_keys();
  } else {
    const std::string line =
        host::edit_line(host::keyboard(), host::session_screen(), size > 0 ? size - 1 : 0);
    if (size > 0) {
      std::memcpy(buf, line.data(), line.size());
      buf[line.size()] = '\0';
    }
  }
  std::lock_guard lock(last_line_guard);
  last_line.assign(size > 0 ? buf : "");
}

std::string host::line_read() {
  std::lock_guard lock(last_line_guard);
  return last_line;
}

void crt_discard_input() { host::stdin_buffer().discard(); }

int crt_getch() {
  if (pending_scan_code >= 0) {
    const int scan_code = pending_scan_code;
    pending_scan_code = -1;
    return scan_code;
  }
  KBDKEYINFO key{};
  KbdCharIn(&key, IO_WAIT, 0);
  if ((key.char_code == 0 || key.char_code == 224) && key.scan_code != 0)
    pending_scan_code = key.scan_code;
  return key.char_code;
}
