// The digit generator: mixing, drawing, counting attempts, and the digit tables.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "maze/maze.h"
#include "maze/stages.h"

namespace {

using Digits = std::array<int16_t, 8>;

// The stage changes its eight arguments in place; taking `d` by value leaves the caller's digits
// as they were.
Digits mixed(Digits d) {
  mix_digits(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
  return d;
}

Digits advanced(Digits d) {
  advance_digits(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
  return d;
}

struct SeedCase {
  const char* name;
  std::string line;
  Digits parsed;
  Digits mixed;
};

class SeedLines : public testing::TestWithParam<SeedCase> {};

// The parse is asserted first, because mixing wrongly parsed digits would only add a second,
// misleading failure.
TEST_P(SeedLines, AreParsedAndMixed) {
  const SeedCase& c = GetParam();
  Digits parsed;
  parse_seed(c.line.c_str(), parsed.data());
  ASSERT_EQ(parsed, c.parsed);
  EXPECT_EQ(mixed(parsed), c.mixed);
}

// Results that several lines share are named once, so lines that must count as equal are compared
// with the same digits.
constexpr Digits EMPTY_MIXED{5, 8, 5, 7, 3, 3, 3, 8};
constexpr Digits SEVEN_MIXED{0, 9, 7, 9, 5, 9, 0, 2};
constexpr Digits EIGHT_PARSED{9, 0, 1, 2, 3, 4, 5, 6};
constexpr Digits EIGHT_MIXED{1, 2, 7, 7, 7, 9, 2, 7};
constexpr Digits ABC_PARSED{0, 0, 0, 0, 0, 7, 8, 9};
constexpr Digits ABC_MIXED{6, 9, 1, 7, 0, 1, 1, 8};

// A digit is the character code modulo 10, and short lines are aligned to the last position with
// zeros before them. "12" has codes 49 and 50, which give 9 and 0 in positions 6 and 7.
const SeedCase SEED_CASES[] = {
    {"Empty", "", {0, 0, 0, 0, 0, 0, 0, 0}, EMPTY_MIXED},
    {"Seven", "7", {0, 0, 0, 0, 0, 0, 0, 5}, SEVEN_MIXED},
    {"Twelve", "12", {0, 0, 0, 0, 0, 0, 9, 0}, {5, 8, 9, 4, 3, 4, 0, 1}},
    {"EightDigits", "12345678", EIGHT_PARSED, EIGHT_MIXED},
    {"Abc", "abc", ABC_PARSED, ABC_MIXED},
    {"TheNinthCharacterOnIsIgnored", "123456789", EIGHT_PARSED, EIGHT_MIXED},
    {"ALineOver255Characters", "12345678" + std::string(300, 'x'), EIGHT_PARSED, EIGHT_MIXED},
    // Codes above 127 count by their unsigned value: 255 is 5 as "7" (55) is, and 137, 138,
    // 139 are 7, 8, 9 as "abc" (97, 98, 99) are.
    {"Code255", "\xFF", {0, 0, 0, 0, 0, 0, 0, 5}, SEVEN_MIXED},
    {"Codes137To139", "\x89\x8A\x8B", ABC_PARSED, ABC_MIXED},
};
INSTANTIATE_TEST_SUITE_P(Cases, SeedLines, testing::ValuesIn(SEED_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NextRandom, DrawsTheEmptyLinesFirstAttempt) {
  // reset_window reads the global attempt_digits, so they must be set before it is called. Each
  // window value is its digit plus one.
  for (int k = 0; k < 8; ++k) attempt_digits[k] = Digits{5, 8, 5, 7, 3, 3, 3, 8}[k];
  int16_t window[8];
  reset_window(window);
  EXPECT_EQ(Digits(std::to_array(window)), (Digits{6, 9, 6, 8, 4, 4, 4, 9}));
  // A draw is the sum of the window; it then enters at the end while the oldest value leaves.
  // 6+9+6+8+4+4+4+9 is 50, and the next sum is 50 - 6 + 50 = 94. All four sums stay below 727, so
  // nothing is reduced yet.
  EXPECT_EQ(next_random(window), 50);
  EXPECT_EQ(next_random(window), 94);
  EXPECT_EQ(next_random(window), 179);
  EXPECT_EQ(next_random(window), 352);
  EXPECT_EQ(Digits(std::to_array(window)), (Digits{4, 4, 4, 9, 50, 94, 179, 352}));
}

TEST(NextRandom, ReducesAfterEverySingleAddition) {
  struct Case {
    Digits window;
    int16_t drawn;
  };
  // Draws lie in 0 to 726. As 726 is one less than the modulus, eight of them leave 727 - 8 = 719.
  const Case cases[] = {
      {{700, 27, 0, 0, 0, 0, 0, 0}, 0},                 // reaches 727 exactly
      {{700, 26, 0, 0, 0, 0, 0, 0}, 726},               // 726 stays
      {{726, 726, 726, 726, 726, 726, 726, 726}, 719},  // 8 * 726 reduced step by step
      {{0, 0, 0, 0, 0, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.window));
    Digits window = c.window;
    EXPECT_EQ(next_random(window.data()), c.drawn);
    EXPECT_EQ(window[7], c.drawn);
    // The seven younger values move down one place unchanged.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(window[i], c.window[i + 1]);
  }
}

// The carving's ring against next_random: the same draws and the same window, from the
// windows at the edges of the range and from windows drawn at random across it.
TEST(RingRandom, DrawsWhatNextRandomDraws) {
  std::vector<Digits> starts = {{0, 0, 0, 0, 0, 0, 0, 0},
                                {726, 726, 726, 726, 726, 726, 726, 726},
                                {700, 27, 0, 0, 0, 0, 0, 0},
                                {1, 10, 1, 10, 1, 10, 1, 10}};
  // A fixed start makes the windows the same on every run, so a failure can be repeated. The
  // unsigned arithmetic wraps at 32 bits by definition.
  uint32_t state = 12345;
  for (int n = 0; n < 1000; ++n) {
    Digits window;
    for (auto& value : window) {
      state = state * 1664525u + 1013904223u;
      // The low bits of such a generator repeat with short periods, so eight are dropped. The
      // remainder keeps each value in the window's range of 0 to 726.
      value = static_cast<int16_t>((state >> 8) % 727);
    }
    starts.push_back(window);
  }
  for (const Digits& start : starts) {
    SCOPED_TRACE(testing::PrintToString(start));
    Digits expected = start, ringed = start;
    // ring_random takes no window: it draws from the state loaded here, so this must come before
    // the first draw.
    load_ring(ringed.data());
    for (int draw = 0; draw < 300; ++draw) {
      const int16_t drawn = next_random(expected.data());
      // Every draw feeds later ones, so the loop stops at the first difference.
      ASSERT_EQ(ring_random(), drawn) << "draw " << draw;
    }
    // The ring must come back as a plain window, the last eight draws with the oldest first, to
    // equal the one next_random shifted.
    store_ring(ringed.data());
    EXPECT_EQ(ringed, expected);
  }
}

TEST(AdvanceDigits, CountsWithCarriesFromPositionZero) {
  // Position 0 is the least significant digit: 9, 9, 3 stands for 399 and becomes 0, 0, 4 for 400.
  // Eight nines wrap round to all zeros.
  const std::pair<Digits, Digits> cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}},
      {{9, 9, 3, 0, 0, 0, 0, 0}, {0, 0, 4, 0, 0, 0, 0, 0}},
      {{9, 9, 9, 9, 9, 9, 9, 8}, {0, 0, 0, 0, 0, 0, 0, 9}},
      {{9, 9, 9, 9, 9, 9, 9, 9}, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [before, after] : cases) EXPECT_EQ(advanced(before), after);
}

TEST(DigitTables, AreOneToOneOverAllPairs) {
  std::set<std::pair<int16_t, int16_t>> pairs;
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) {
      ASSERT_GE(digit_table_a[r][c], 0);
      ASSERT_LE(digit_table_a[r][c], 9);
      // The set drops duplicates, so a size of 100 means that no two cells hold the same pair, and
      // a pair from the two tables identifies its row and column.
      pairs.insert({digit_table_a[r][c], digit_table_b[r][c]});
    }
  }
  EXPECT_EQ(pairs.size(), 100u);
}

}  // namespace
