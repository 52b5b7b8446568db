// Characters read from UTF-8 text: whole, still to come, or a byte that is no UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "text/utf8.h"

namespace {

using host::text::Utf8Character;

// Gives first_utf8_character a table of byte strings and checks the status, code and length it
// returns. A whole character reports its code point and the bytes it took. Text that ends too
// early and bytes that are no UTF-8 differ in status, but both report the first byte as the code
// and a length of 1.
struct Case {
  const char* name;
  std::string bytes;
  host::text::Utf8Character expected;
};

// In the second case 0xC3 gives the upper bits and 0xA9 the lower six: 3 * 64 + 0x29 = 0xE9.
// Several refusals depend on the second byte alone: after 0xE0 it must be at least 0xA0, as
// anything smaller fits in two bytes; after 0xED, 0xA0 would begin the surrogates; after 0xF4,
// 0x90 would pass 0x10FFFF.
const Case CASES[] = {
    {"ascii", "a", {host::text::Utf8Character::whole, 'a', 1}},
    {"two_bytes_before_more", "\xc3\xa9x", {host::text::Utf8Character::whole, 0xE9, 2}},
    {"three_bytes", "\xe2\x94\x80", {host::text::Utf8Character::whole, 0x2500, 3}},
    {"four_bytes", "\xf0\x9f\x98\x80", {host::text::Utf8Character::whole, 0x1F600, 4}},
    {"lead_without_rest", "\xc3", {host::text::Utf8Character::cut_short, 0xC3, 1}},
    {"three_bytes_cut_after_two", "\xe2\x94", {host::text::Utf8Character::cut_short, 0xE2, 1}},
    {"lead_before_no_continuation", "\xc3z", {host::text::Utf8Character::not_utf8, 0xC3, 1}},
    {"broken_in_the_last_byte", "\xe2\x94z", {host::text::Utf8Character::not_utf8, 0xE2, 1}},
    {"stray_continuation", "\xa9", {host::text::Utf8Character::not_utf8, 0xA9, 1}},
    {"overlong_lead", "\xc0\x80", {host::text::Utf8Character::not_utf8, 0xC0, 1}},
    {"lead_beyond_unicode", "\xf5\x80\x80\x80", {host::text::Utf8Character::not_utf8, 0xF5, 1}},
    {"overlong_three_bytes", "\xe0\x9f\xbf", {host::text::Utf8Character::not_utf8, 0xE0, 1}},
    {"overlong_four_bytes", "\xf0\x8f\xbf\xbf", {host::text::Utf8Character::not_utf8, 0xF0, 1}},
    {"surrogate", "\xed\xa0\x80", {host::text::Utf8Character::not_utf8, 0xED, 1}},
    {"past_the_last_character", "\xf4\x90\x80\x80", {host::text::Utf8Character::not_utf8, 0xF4, 1}},
    {"smallest_three_bytes", "\xe0\xa0\x80", {host::text::Utf8Character::whole, 0x800, 3}},
    {"last_character", "\xf4\x8f\xbf\xbf", {host::text::Utf8Character::whole, 0x10FFFF, 4}},
};

class FirstUtf8Character : public testing::TestWithParam<Case> {};

TEST_P(FirstUtf8Character, ReadsTheFirstCharacterOnly) {
  const Case& c = GetParam();
  const host::text::Utf8Character read = host::text::first_utf8_character(c.bytes);
  EXPECT_EQ(read.status, c.expected.status);
  EXPECT_EQ(read.code, c.expected.code);
  // For the two bytes before an x this is 2: the x is not counted.
  EXPECT_EQ(read.length, c.expected.length);
}

INSTANTIATE_TEST_SUITE_P(Text, FirstUtf8Character, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
