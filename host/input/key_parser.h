// Turns the bytes a terminal sends for its keys into PC keys: one key per character or sequence.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace host::input {

struct Key {
  uint8_t char_code;  // the character, or 0 / 224 for a key without one
  uint8_t scan_code;  // the PC scan code of a key without a character, else 0
  bool operator==(const Key&) const = default;
};

// The largest sixel image a terminal says it shows, in pixels.
struct SixelLimit {
  int width = 0;
  int height = 0;
  bool operator==(const SixelLimit&) const = default;
};

// Whether more bytes may still follow those read (the rest of a sequence comes at once after
// its Esc), or none are coming soon: the gap after them has passed, or they are all there is.
enum class MoreBytes { may_follow, none_coming };

struct ParsedKey {
  // `report`: no key but the terminal's answer to a question ("ESC [ ?" ... a final byte),
  // which is never typed.
  enum Status { key, incomplete, nothing, report } status;
  Key value{0, 0};
  size_t consumed = 0;  // bytes the key or the report took
  // For the report of the largest sixel image ("ESC [ ? 2 ; 0 ; width ; height S").
  std::optional<SixelLimit> sixel_limit = std::nullopt;
};

// Reads the first key from `bytes`. A cursor, editing or function key arrives as an escape
// sequence and reads as 224 (cursor and editing keys, F11, F12) or 0 (F1 to F10) with its
// scan code; a sequence this table does not know reads as 0 with scan code 0, still as one
// key. Esc followed by another key is that key with Alt held, which has no character either.
// `incomplete`: the bytes may be the start of a longer sequence; a lone Esc stays incomplete
// until `more` says none are coming soon, and is then Esc (27).
// A character sent in UTF-8 reads as its code in the PC's character set.
// Backspace (127) reads as 8 and Enter (13 or 10) as 13, as on a PC.
// A terminal's report starts as a key's sequence does, but no key sends "ESC [ ?": it stays
// `incomplete` until its final byte, however long the gap (a report may come in pieces), and
// a report spoilt by a byte no sequence holds is a report still, up to that byte.
ParsedKey parse_key(std::string_view bytes, MoreBytes more);

}  // namespace host::input
