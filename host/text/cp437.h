// The PC's character set (code page 437) and the Unicode characters it stands for.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace host::text {

// The UTF-8 form of a screen character. Control codes (below 32, and 127) have no glyph
// of their own on a terminal and show as a blank.
std::string_view cp437_to_utf8(uint8_t code);
// A line of screen characters in UTF-8, each as cp437_to_utf8 gives it.
std::string cp437_line_to_utf8(std::string_view line);
// The code of a Unicode character in code page 437, if it has one.
std::optional<uint8_t> cp437_from_unicode(char32_t character);
// The character code a typed character gives on the PC's keyboard, whichever keyboard it was
// typed on: its code in code page 437, or 0 (a key without a character) when the PC has
// none. A byte that is not UTF-8 counts as itself.
uint8_t typed_pc_code(const Utf8Character& typed);

// A line of bytes as a text that shows what it holds: printable ASCII as it is, a backslash
// doubled, any other byte as \xHH; or, with pc_characters, the bytes from 128 up as the PC's
// characters they stand for. The picture's text escapes them, the window's title shows them.
enum class HighBytes { escaped, pc_characters };
std::string printable_line(std::string_view line, HighBytes high);

}  // namespace host::text
