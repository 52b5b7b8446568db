// The seed line typed on the keyboard: echoed onto the screen, with Backspace and Enter.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "input/keyboard.h"
#include "text/text_screen.h"

namespace host::input {

// Reads keys until Enter and returns the line typed, of which it keeps the first `longest`
// characters only, however long the line. Backspace takes back the last character; Ctrl+D
// on an empty line, or a keyboard that is gone, ends the input (the line so far). Enter and
// the end of input move the cursor to the start of the next line. A terminal's `echo_fd`
// (unless -1) shows the same as the screen, as it is typed.
std::string edit_line(Keyboard& keyboard, text::TextScreen& screen, size_t longest,
                      int echo_fd = -1);
// The same over keys from elsewhere: `next` gives each in turn, and nothing once they end.
std::string edit_line(const std::function<std::optional<Key>()>& next, text::TextScreen& screen,
                      size_t longest, int echo_fd);
// The line that typing `text` on the terminal, then Enter, gives: its bytes read as the
// terminal's keys are, edited and echoed onto the screen as typed keys are.
std::string type_line(std::string_view text, text::TextScreen& screen, size_t longest);

}  // namespace host::input
