// The PC's character set (code page 437) and the Unicode characters it stands for.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

// The UTF-8 form of a screen character. Control codes (below 32, and 127) have no glyph
// of their own on a terminal and show as a blank.
std::string_view cp437_to_utf8(uint8_t code);
// The code of a Unicode character in code page 437, if it has one.
std::optional<uint8_t> cp437_from_unicode(char32_t character);

}  // namespace host
