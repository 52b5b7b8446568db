// The PC's character set (code page 437) and the Unicode characters it stands for.
#include "text/cp437.h"

namespace host::text {
namespace {

// Codes 128 to 255.
// clang-format off
constexpr char32_t UPPER_HALF[128] = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};
// clang-format on

struct Utf8 {
  // The bytes carry no terminating zero, so length has to travel with them; encode fills three of
  // the four at most.
  char bytes[4];
  uint8_t length;
};

// There is no four-byte form, as each character of the table lies below 0x10000. U'é' (0xE9) gives
// C3 A9, and U'█' (0x2588) gives E2 96 88.
constexpr Utf8 encode(char32_t c) {
  if (c < 0x80) return {{static_cast<char>(c)}, 1};
  if (c < 0x800)
    return {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}, 2};
  return {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
           static_cast<char>(0x80 | (c & 0x3F))},
          3};
}

// The forms of all 256 codes are worked out while compiling, so that a lookup at run time is a
// plain index.
struct Glyphs {
  Utf8 of[256];
  constexpr Glyphs() : of{} {
    for (int code = 0; code < 256; ++code) {
      const char32_t c = code < 32 || code == 127 ? U' '
                         : code < 128             ? char32_t(code)
                                                  : UPPER_HALF[code - 128];
      of[code] = encode(c);
    }
  }
};

constexpr Glyphs GLYPHS;

}  // namespace

// The view points into GLYPHS, which lasts as long as the program, and a uint8_t cannot index past
// its 256 entries.
std::string_view cp437_to_utf8(uint8_t code) {
  return {GLYPHS.of[code].bytes, GLYPHS.of[code].length};
}

std::string cp437_line_to_utf8(std::string_view line) {
  std::string characters;
  for (const char code : line) characters += cp437_to_utf8(static_cast<uint8_t>(code));
  return characters;
}

// Not the exact inverse of cp437_to_utf8: a control character keeps its own code here, though it
// shows as a blank there. From 128 up the table is searched: U'é' stands at index 2 and gives 130.
std::optional<uint8_t> cp437_from_unicode(char32_t character) {
  if (character < 0x80) return static_cast<uint8_t>(character);
  for (int index = 0; index < 128; ++index)
    if (UPPER_HALF[index] == character) return static_cast<uint8_t>(128 + index);
  return std::nullopt;
}

uint8_t typed_pc_code(const Utf8Character& typed) {
  if (typed.status != Utf8Character::whole) return static_cast<uint8_t>(typed.code);
  // U'€' is not in the table, for example, and gives 0.
  return cp437_from_unicode(typed.code).value_or(0);
}

std::string printable_line(std::string_view line, HighBytes high) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string shown;
  for (const char ch : line) {
    const auto byte = static_cast<uint8_t>(ch);
    // Tested before the printable range, which holds the backslash too: left single, it could be
    // taken for the start of an escape.
    if (byte == '\\') {
      shown += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7F) {
      shown += ch;
    } else if (byte >= 0x80 && high == HighBytes::pc_characters) {
      shown += cp437_to_utf8(byte);
    } else {
      // Control codes and 127 come here in both modes: byte 0x1B becomes \x1b.
      shown += {'\\', 'x', HEX[byte >> 4], HEX[byte & 0x0F]};
    }
  }
  return shown;
}

}  // namespace host::text
