// Reading characters from UTF-8 text.
#include "text/utf8.h"

#include <cstdint>

namespace host::text {

Utf8Character first_utf8_character(std::string_view bytes) {
  const auto lead = static_cast<uint8_t>(bytes[0]);
  const Utf8Character first_byte{Utf8Character::not_utf8, lead, 1};
  if (lead < 0x80) return {Utf8Character::whole, lead, 1};
  // 0xC0 and 0xC1 could only begin a character that fits a shorter sequence; beyond 0xF4
  // would lie past the last character.
  if (lead < 0xC2 || lead > 0xF4) return first_byte;
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // The second byte of a few leads is narrower: below it a shorter sequence would do (E0,
  // F0), above it lie the surrogates (ED) or what is past the last character (F4).
  const uint8_t lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const uint8_t highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return {Utf8Character::cut_short, lead, 1};
    const auto byte = static_cast<uint8_t>(bytes[i]);
    if ((byte & 0xC0) != 0x80 || (i == 1 && (byte < lowest || byte > highest))) return first_byte;
    code = (code << 6) | (byte & 0x3F);
  }
  return {Utf8Character::whole, code, length};
}

}  // namespace host::text
