// The seed line typed on the keyboard: echoed onto the screen, with Backspace and Enter.
#pragma once
#include <string>

#include "input/keyboard.h"
#include "text/text_screen.h"

namespace host {

// Reads keys until Enter and returns the line typed, of which it keeps the first `longest`
// characters only, however long the line. Backspace takes back the last character; Ctrl+D
// on an empty line, or a keyboard that is gone, ends the input (the line so far). Enter and
// the end of input move the cursor to the start of the next line.
std::string edit_line(Keyboard& keyboard, TextScreen& screen, size_t longest);

}  // namespace host
