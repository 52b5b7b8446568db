// The seed line typed on the keyboard: echoed onto the screen, with Backspace and Enter.
#include "input/line_editor.h"

#include "term/fd_io.h"
#include "text/cp437.h"

namespace host::input {
namespace {

constexpr uint8_t BACKSPACE = 8;
constexpr uint8_t ENTER = 13;
constexpr uint8_t END_OF_INPUT = 4;  // Ctrl+D
constexpr uint8_t EXTENDED = 224;    // with a scan code: a cursor or editing key, no character

// Blanks the character before the cursor and steps back onto it, to the end of the row
// above when the line had wrapped.
void erase_back(text::TextScreen& screen) {
  int row, col;
  screen.cursor(row, col);
  if (col > 0) {
    --col;
  } else if (row > 0) {
    --row;
    col = screen.cols() - 1;
  } else {
    return;
  }
  screen.set_cursor(row, col);
  screen.write(" ", 1);
  screen.set_cursor(row, col);
}

}  // namespace

std::string edit_line(Keyboard& keyboard, text::TextScreen& screen, size_t longest, int echo_fd) {
  return edit_line([&] { return keyboard.next_typed(KeyWait::until_typed); }, screen, longest,
                   echo_fd);
}

std::string edit_line(const std::function<std::optional<Key>()>& next, text::TextScreen& screen,
                      size_t longest, int echo_fd) {
  const auto echo = [echo_fd](std::string_view bytes) {
    if (echo_fd >= 0) term::write_all(echo_fd, bytes);
  };
  std::string line;
  size_t beyond = 0;  // characters typed past the kept ones, shown and not kept
  for (;;) {
    const std::optional<Key> key = next();
    const uint8_t code = key ? key->char_code : END_OF_INPUT;
    if (code == ENTER || (code == END_OF_INPUT && line.empty() && beyond == 0) || !key) break;
    if (code == BACKSPACE) {
      if (beyond > 0 || !line.empty()) {
        if (beyond > 0) --beyond;
        else line.pop_back();
        erase_back(screen);
        echo("\b \b");
      }
    } else if (code >= 32 && code != 127 && !(code == EXTENDED && key->scan_code != 0)) {
      const char ch = static_cast<char>(code);
      if (line.size() < longest) {
        line += ch;
      } else {
        ++beyond;
      }
      screen.write(&ch, 1);
      echo(text::cp437_to_utf8(code));
    }
  }
  screen.write("\n", 1);
  echo("\r\n");
  return line;
}

std::string type_line(std::string_view text, text::TextScreen& screen, size_t longest) {
  std::string_view rest = text;
  // Enter ends the line, so nothing is asked after it.
  return edit_line(
      [&]() -> std::optional<Key> {
        if (rest.empty()) return Key{ENTER, 0};
        const ParsedKey parsed = parse_key(rest, MoreBytes::none_coming);
        // A terminal's report cut short by the text's end would wait for more: it is dropped.
        rest.remove_prefix(parsed.status == ParsedKey::incomplete ? rest.size() : parsed.consumed);
        return parsed.value;
      },
      screen, longest, -1);
}

}  // namespace host::input
