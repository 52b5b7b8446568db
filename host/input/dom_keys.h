// Keys pressed on a web page as the PC keys the program reads.
#pragma once
#include <optional>
#include <string_view>

#include "input/key_parser.h"

namespace host::input {

// A key-down event of the page: `code` names the physical key (KeyboardEvent.code),
// `character` is the one character the key types (KeyboardEvent.key when that is a single
// character, else 0), and `modified` tells that Ctrl, Alt or Meta is held. Esc, Enter,
// Backspace and Tab give their control characters and the cursor block 224 with their scan
// codes, as a PC keyboard does; other keys their character in the PC's character set.
// Nothing for the function keys and keys the PC keyboard has no key for, characters outside
// its character set, and modified characters: those stay the browser's.
std::optional<Key> dom_key(std::string_view code, char32_t character, bool modified);

}  // namespace host::input
