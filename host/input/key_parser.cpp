// The terminal's key sequences and the PC keys they stand for.
#include "input/key_parser.h"

#include <algorithm>

#include "text/cp437.h"
#include "text/utf8.h"

namespace host::input {
namespace {

constexpr uint8_t ESC = 27;
constexpr uint8_t EXTENDED = 224;  // prefix of the cursor and editing keys, F11 and F12
constexpr Key UNKNOWN_KEY{0, 0};

// Final letter of "ESC [ x" or "ESC O x".
struct LetterKey {
  char letter;
  Key key;
};
constexpr LetterKey LETTER_KEYS[] = {
    {'A', {EXTENDED, 0x48}}, {'B', {EXTENDED, 0x50}}, {'C', {EXTENDED, 0x4D}},
    {'D', {EXTENDED, 0x4B}}, {'H', {EXTENDED, 0x47}}, {'F', {EXTENDED, 0x4F}},
    {'P', {0, 0x3B}},        {'Q', {0, 0x3C}},        {'R', {0, 0x3D}},
    {'S', {0, 0x3E}},
};

// Number of "ESC [ n ~".
struct NumberKey {
  int number;
  Key key;
};
constexpr NumberKey NUMBER_KEYS[] = {
    {1, {EXTENDED, 0x47}}, {2, {EXTENDED, 0x52}}, {3, {EXTENDED, 0x53}},  {4, {EXTENDED, 0x4F}},
    {5, {EXTENDED, 0x49}}, {6, {EXTENDED, 0x51}}, {7, {EXTENDED, 0x47}},  {8, {EXTENDED, 0x4F}},
    {11, {0, 0x3B}},       {12, {0, 0x3C}},       {13, {0, 0x3D}},        {14, {0, 0x3E}},
    {15, {0, 0x3F}},       {17, {0, 0x40}},       {18, {0, 0x41}},        {19, {0, 0x42}},
    {20, {0, 0x43}},       {21, {0, 0x44}},       {23, {EXTENDED, 0x85}}, {24, {EXTENDED, 0x86}},
};

constexpr int NUMBER_PAST_TABLE = 100;  // above every number in NUMBER_KEYS

Key letter_key(char letter) {
  for (const LetterKey& entry : LETTER_KEYS)
    if (entry.letter == letter) return entry.key;
  return UNKNOWN_KEY;
}

Key number_key(int number) {
  for (const NumberKey& entry : NUMBER_KEYS)
    if (entry.number == number) return entry.key;
  return UNKNOWN_KEY;
}

// "ESC [ params final": parameters and intermediates 0x20..0x3F, a final byte 0x40..0x7E.
// Modifiers after ";" (Shift, Ctrl, Alt) do not change which key it is.
ParsedKey parse_csi(std::string_view bytes) {
  int first_number = 0;
  bool in_first = true;
  for (size_t i = 2; i < bytes.size(); ++i) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    if (byte >= 0x40 && byte <= 0x7E) {
      const Key key = byte == '~' ? number_key(first_number) : letter_key(static_cast<char>(byte));
      return {ParsedKey::key, key, i + 1};
    }
    if (byte < 0x20 || byte > 0x3F) return {ParsedKey::key, UNKNOWN_KEY, i};
    if (byte >= '0' && byte <= '9' && in_first) {
      // Any longer number is past the table; it stays past it however many digits follow.
      first_number = std::min(first_number * 10 + (byte - '0'), NUMBER_PAST_TABLE);
    } else {
      in_first = false;
    }
  }
  return {ParsedKey::incomplete};
}

// "ESC [ ? params final", a terminal's report. Only the largest sixel image's is read:
// item 2, status 0 (success), then the width and the height, each a number of at most
// REPORT_DIGITS digits.
constexpr size_t REPORT_DIGITS = 6;
// A report that has not ended by then never will: what came is dropped as one.
constexpr size_t MOST_REPORT_BYTES = 64;

ParsedKey parse_report(std::string_view bytes) {
  for (size_t i = 3; i < bytes.size(); ++i) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    if (byte >= 0x40 && byte <= 0x7E) {
      ParsedKey report{ParsedKey::report, UNKNOWN_KEY, i + 1};
      if (byte != 'S') return report;
      int numbers[4] = {};
      size_t count = 0, digits = 0;
      for (size_t j = 3; j < i; ++j) {
        const char c = bytes[j];
        if (c == ';' && count < 3 && digits > 0) {
          ++count;
          digits = 0;
        } else if (c >= '0' && c <= '9' && digits < REPORT_DIGITS) {
          numbers[count] = numbers[count] * 10 + (c - '0');
          ++digits;
        } else {
          return report;
        }
      }
      if (count == 3 && digits > 0 && numbers[0] == 2 && numbers[1] == 0 && numbers[2] > 0 &&
          numbers[3] > 0)
        report.sixel_limit = SixelLimit{numbers[2], numbers[3]};
      return report;
    }
    if (byte < 0x20 || byte > 0x3F || i + 1 >= MOST_REPORT_BYTES)
      return {ParsedKey::report, UNKNOWN_KEY, i};
  }
  return {ParsedKey::incomplete};
}

// A character of more than one byte, in UTF-8, is the PC character that shows it, or a
// key without a character when the PC has none. Bytes that are not UTF-8 count one by one.
ParsedKey parse_utf8(std::string_view bytes, MoreBytes more) {
  const text::Utf8Character character = text::first_utf8_character(bytes);
  if (character.status == text::Utf8Character::cut_short && more == MoreBytes::may_follow)
    return {ParsedKey::incomplete};
  return {ParsedKey::key, {text::typed_pc_code(character), 0}, character.length};
}

Key plain_key(uint8_t byte) {
  if (byte == 127) return {8, 0};
  if (byte == '\n') return {13, 0};
  return {byte, 0};
}

}  // namespace

ParsedKey parse_key(std::string_view bytes, MoreBytes more) {
  if (bytes.empty()) return {ParsedKey::nothing};
  const auto first = static_cast<uint8_t>(bytes[0]);
  if (first >= 0x80) return parse_utf8(bytes, more);
  if (first != ESC) return {ParsedKey::key, plain_key(first), 1};
  if (bytes.size() == 1)
    return more == MoreBytes::none_coming ? ParsedKey{ParsedKey::key, {ESC, 0}, 1}
                                          : ParsedKey{ParsedKey::incomplete};
  const auto second = static_cast<uint8_t>(bytes[1]);
  // No key sends "ESC [ ?": only a terminal's report does.
  if (second == '[' && bytes.size() >= 3 && bytes[2] == '?') return parse_report(bytes);
  ParsedKey parsed;
  if (second == '[') {
    parsed = parse_csi(bytes);
  } else if (second == 'O') {
    parsed = bytes.size() < 3 ? ParsedKey{ParsedKey::incomplete}
                              : ParsedKey{ParsedKey::key, letter_key(bytes[2]), 3};
  } else if (second == ESC) {
    parsed = {ParsedKey::key, {ESC, 0}, 1};
  } else {
    parsed = {ParsedKey::key, UNKNOWN_KEY, 2};
  }
  // A sequence cut short by the end of what came: all of it is one unknown key.
  if (parsed.status == ParsedKey::incomplete && more == MoreBytes::none_coming)
    return {ParsedKey::key, UNKNOWN_KEY, bytes.size()};
  return parsed;
}

}  // namespace host::input
