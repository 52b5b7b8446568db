// Reading characters from UTF-8 text.
#pragma once
#include <cstddef>
#include <string_view>

namespace host::text {

struct Utf8Character {
  enum Status {
    whole,      // a character: one byte below 0x80, or a sequence of two to four
    cut_short,  // the start of a sequence whose rest is still to come
    not_utf8,   // a byte that begins no sequence here
  } status;
  // The character; the first byte alone when it is not (or not yet) a whole character.
  char32_t code;
  size_t length;  // bytes it takes; 1 for the first byte alone
};

// The first character of `bytes`, which must not be empty.
Utf8Character first_utf8_character(std::string_view bytes);

}  // namespace host::text
