// Turns the bytes a terminal sends for its keys into PC keys: one key per character or sequence.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace host::input {

struct Key {
  uint8_t char_code;  // the character, or 0 / 224 for a key without one
  uint8_t scan_code;  // the PC scan code of a key without a character, else 0
  bool operator==(const Key&) const = default;
};

struct ParsedKey {
  enum Status { key, incomplete, nothing } status;
  Key value{0, 0};
  size_t consumed = 0;  // bytes the key took
};

// Reads the first key from `bytes`. A cursor, editing or function key arrives as an escape
// sequence and reads as 224 (cursor and editing keys, F11, F12) or 0 (F1 to F10) with its
// scan code; a sequence this table does not know reads as 0 with scan code 0, still as one
// key. Esc followed by another key is that key with Alt held, which has no character either.
// `incomplete`: the bytes may be the start of a longer sequence; a lone Esc stays incomplete
// until `at_end` says no more bytes are coming soon, and is then Esc (27).
// A character sent in UTF-8 reads as its code in the PC's character set.
// Backspace (127) reads as 8 and Enter (13 or 10) as 13, as on a PC.
ParsedKey parse_key(std::string_view bytes, bool at_end);

}  // namespace host::input
