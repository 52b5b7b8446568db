// The terminal's key sequences: each is one PC key, whatever its length.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "input/key_parser.h"

namespace {

using host::input::Key;
using host::input::MoreBytes;
using host::input::parse_key;
using host::input::ParsedKey;
using host::input::SixelLimit;

// One row of the table: the bytes given to parse_key and what the call has to report back. Rows
// leave sixel_limit out unless the bytes hold a report with a usable size, and such a row demands
// that no limit is set.
struct Case {
  const char* name;
  std::string bytes;
  // Chooses between the two answers for an unfinished sequence: a lone \x1b is incomplete while
  // more may follow, and the Esc key {27, 0} once none is coming.
  bool at_end;
  ParsedKey::Status status;
  // Character code first, then scan code. {0, 0} on a key row means the bytes are used up as one
  // key that stands for nothing on the PC, so their tail is not read as letters.
  Key key;
  // How many leading bytes the call used, leaving the rest for the next call: limit_keys has 17
  // bytes, of which the report takes 15 and "ab" stays. Not compared on incomplete and nothing
  // rows.
  size_t consumed;
  std::optional<SixelLimit> sixel_limit = std::nullopt;  // a report's
};

// A \x escape takes in every hex digit after it, so a literal whose next character is 0-9 or a-f
// has to be split in two. Two report rows show where reading stops: report_spoilt_by_control uses
// the 6 bytes before \x03, and report_never_ending uses 63 of its 83 bytes, so a report without an
// end is not waited for without limit.
const Case CASES[] = {
    {"letter", "a", false, ParsedKey::key, {'a', 0}, 1},
    {"letter_before_more", "ab", false, ParsedKey::key, {'a', 0}, 1},
    {"enter_as_cr", "\r", false, ParsedKey::key, {13, 0}, 1},
    {"enter_as_lf", "\n", false, ParsedKey::key, {13, 0}, 1},
    {"backspace_del", "\x7f", false, ParsedKey::key, {8, 0}, 1},
    {"ctrl_d", "\x04", false, ParsedKey::key, {4, 0}, 1},
    {"esc_waits_for_more", "\x1b", false, ParsedKey::incomplete, {0, 0}, 0},
    {"esc_alone", "\x1b", true, ParsedKey::key, {27, 0}, 1},
    {"esc_esc", "\x1b\x1b", false, ParsedKey::key, {27, 0}, 1},
    {"up", "\x1b[A", false, ParsedKey::key, {224, 0x48}, 3},
    {"down", "\x1b[B", false, ParsedKey::key, {224, 0x50}, 3},
    {"right", "\x1b[C", false, ParsedKey::key, {224, 0x4D}, 3},
    {"left", "\x1b[D", false, ParsedKey::key, {224, 0x4B}, 3},
    {"up_application_mode", "\x1bOA", false, ParsedKey::key, {224, 0x48}, 3},
    {"home", "\x1b[H", false, ParsedKey::key, {224, 0x47}, 3},
    {"end_vt", "\x1b[4~", false, ParsedKey::key, {224, 0x4F}, 4},
    {"insert", "\x1b[2~", false, ParsedKey::key, {224, 0x52}, 4},
    {"delete", "\x1b[3~", false, ParsedKey::key, {224, 0x53}, 4},
    {"page_up", "\x1b[5~", false, ParsedKey::key, {224, 0x49}, 4},
    {"page_down", "\x1b[6~", false, ParsedKey::key, {224, 0x51}, 4},
    {"f1", "\x1bOP", false, ParsedKey::key, {0, 0x3B}, 3},
    {"f4", "\x1bOS", false, ParsedKey::key, {0, 0x3E}, 3},
    {"f5", "\x1b[15~", false, ParsedKey::key, {0, 0x3F}, 5},
    {"f10", "\x1b[21~", false, ParsedKey::key, {0, 0x44}, 5},
    {"f12", "\x1b[24~", false, ParsedKey::key, {224, 0x86}, 5},
    {"ctrl_up_with_modifier", "\x1b[1;5A", false, ParsedKey::key, {224, 0x48}, 6},
    {"sequence_then_letter", "\x1b[Cx", false, ParsedKey::key, {224, 0x4D}, 3},
    {"unknown_sequence_is_one_key", "\x1b[99~", false, ParsedKey::key, {0, 0}, 5},
    {"unknown_final_letter", "\x1b[Z", false, ParsedKey::key, {0, 0}, 3},
    {"number_past_any_key", "\x1b[99999999999999999999024~", false, ParsedKey::key, {0, 0}, 26},
    {"sequence_waits_for_its_end", "\x1b[1", false, ParsedKey::incomplete, {0, 0}, 0},
    {"cut_sequence_is_one_key", "\x1b[1", true, ParsedKey::key, {0, 0}, 3},
    {"ss3_waits", "\x1bO", false, ParsedKey::incomplete, {0, 0}, 0},
    {"alt_letter", "\x1bx", false, ParsedKey::key, {0, 0}, 2},
    {"utf8_e_acute_is_pc_130", "\xc3\xa9", false, ParsedKey::key, {130, 0}, 2},
    {"utf8_box_drawing_is_pc_196", "\xe2\x94\x80", false, ParsedKey::key, {196, 0}, 3},
    {"utf8_waits_for_its_end", "\xe2\x94", false, ParsedKey::incomplete, {0, 0}, 0},
    {"utf8_without_pc_character", "\xe2\x82\xac", false, ParsedKey::key, {0, 0}, 3},
    {"lone_high_byte_counts_as_is", "\xe9z", false, ParsedKey::key, {0xe9, 0}, 1},
    {"nothing", "", false, ParsedKey::nothing, {0, 0}, 0},
    // The terminal's reports, never keys; the largest sixel image's is read.
    {"limit", "\x1b[?2;0;1920;1080S", false, ParsedKey::report, {0, 0}, 17, SixelLimit{1920, 1080}},
    {"limit_keys",
     "\x1b[?2;0;400;300Sab",
     true,
     ParsedKey::report,
     {0, 0},
     15,
     SixelLimit{400, 300}},
    {"report_waits_after_question", "\x1b[?", false, ParsedKey::incomplete, {0, 0}, 0},
    {"report_waits_in_numbers", "\x1b[?2;0;19", false, ParsedKey::incomplete, {0, 0}, 0},
    // A gap does not make a report's start a key: the rest comes later.
    {"report_waits_past_a_gap", "\x1b[?2;0;19", true, ParsedKey::incomplete, {0, 0}, 0},
    {"limit_failed", "\x1b[?2;3;0S", false, ParsedKey::report, {0, 0}, 9},
    {"colour_registers_report", "\x1b[?1;0;256S", false, ParsedKey::report, {0, 0}, 11},
    {"attributes_report", "\x1b[?62;4c", false, ParsedKey::report, {0, 0}, 8},
    {"limit_zero_width", "\x1b[?2;0;0;300S", false, ParsedKey::report, {0, 0}, 13},
    {"limit_one_number", "\x1b[?2;0;300S", false, ParsedKey::report, {0, 0}, 11},
    {"limit_three_numbers", "\x1b[?2;0;300;200;1S", false, ParsedKey::report, {0, 0}, 17},
    {"limit_empty_number", "\x1b[?2;0;;300S", false, ParsedKey::report, {0, 0}, 12},
    {"limit_long_number", "\x1b[?2;0;12345678;300S", false, ParsedKey::report, {0, 0}, 20},
    {"report_spoilt_by_control", "\x1b[?2;0\x03;300S", false, ParsedKey::report, {0, 0}, 6},
    {"report_never_ending", "\x1b[?" + std::string(80, '1'), false, ParsedKey::report, {0, 0}, 63},
    // Without the question mark it is a key's sequence, as before: F4 with modifiers.
    {"no_question_mark", "\x1b[2;0;400;300S", false, ParsedKey::key, {0, 0x3E}, 14},
};

class KeyParser : public testing::TestWithParam<Case> {};

TEST_P(KeyParser, ReadsOneKey) {
  const Case& c = GetParam();
  const ParsedKey parsed =
      parse_key(c.bytes, c.at_end ? MoreBytes::none_coming : MoreBytes::may_follow);
  ASSERT_EQ(parsed.status, c.status);
  // Compared before the early return, so incomplete and nothing rows must carry no limit either.
  EXPECT_EQ(parsed.sixel_limit, c.sixel_limit);
  // Report rows go on to the key checks with {0, 0}: a report must leave the key empty as well as
  // be consumed.
  if (c.status != ParsedKey::key && c.status != ParsedKey::report) return;
  EXPECT_EQ(parsed.value.char_code, c.key.char_code);
  EXPECT_EQ(parsed.value.scan_code, c.key.scan_code);
  EXPECT_EQ(parsed.consumed, c.consumed);
}

// GoogleTest takes just letters, digits and underscores in these names and wants each one once, so
// a new row needs a unique name in that form.
INSTANTIATE_TEST_SUITE_P(Sequences, KeyParser, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
