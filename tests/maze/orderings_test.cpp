// The table of the 720 direction orderings and the drawing of an ordering number.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "maze/maze.h"
#include "maze/stages.h"

namespace {

using Order = std::array<int, 6>;

// Which base directions ordering p tries, position 0 first.
Order directions_tried(int p) {
  // An entry stays 0 when no base direction matches, so a broken table shows up as a repeated 0.
  // The table must have been built before this is called.
  Order order{};
  for (int k = 0; k < 6; ++k) {
    // The base steps in column 0 differ pairwise, so at most one d matches.
    for (int d = 0; d < 6; ++d)
      if (perm_dx[k][p] == perm_dx[d][0] && perm_dy[k][p] == perm_dy[d][0]) order[k] = d;
  }
  return order;
}

// This pins column 0, the reference by which directions_tried names directions in the tests below.
TEST(PermTable, BaseOrderIsTheSixHexagonalSteps) {
  build_perm_table();
  const int dx[6] = {-2, -2, 0, 0, 2, 2};
  const int dy[6] = {-1, 1, -2, 2, -1, 1};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(perm_dx[k][0], dx[k]) << k;
    EXPECT_EQ(perm_dy[k][0], dy[k]) << k;
  }
}

// Lexicographic permutation 3 is 0 1 2 4 5 3. In it 3 stands at place 5, 4 at 3 and 5 at 4, so the
// ordering is 0 1 2 5 3 4.
TEST(PermTable, OrderingsAreInversesOfTheLexicographicPermutations) {
  build_perm_table();
  const std::pair<int, Order> cases[] = {
      {0, {0, 1, 2, 3, 4, 5}},   {1, {0, 1, 2, 3, 5, 4}},   {2, {0, 1, 2, 4, 3, 5}},
      {3, {0, 1, 2, 5, 3, 4}},   {4, {0, 1, 2, 4, 5, 3}},   {5, {0, 1, 2, 5, 4, 3}},
      {6, {0, 1, 3, 2, 4, 5}},   {120, {1, 0, 2, 3, 4, 5}}, {360, {1, 2, 3, 0, 4, 5}},
      {718, {4, 5, 3, 2, 1, 0}}, {719, {5, 4, 3, 2, 1, 0}},
  };
  for (const auto& [p, tried] : cases) EXPECT_EQ(directions_tried(p), tried) << "ordering " << p;
}

TEST(PermTable, EveryOrderingIsADifferentArrangement) {
  build_perm_table();
  std::set<Order> seen;
  for (int p = 0; p < ORDERING_COUNT; ++p) {
    const Order tried = directions_tried(p);
    // Six different values from 0 to 5 mean that no direction is left out or tried twice.
    EXPECT_EQ(std::set<int>(tried.begin(), tried.end()).size(), 6u) << "ordering " << p;
    seen.insert(tried);
  }
  // 720 is 6!, so with no duplicates every possible arrangement occurs.
  EXPECT_EQ(seen.size(), 720u);
}

TEST(DrawOrdering, ThrowsAwayDrawsAbove719AndMovesTheWindowOnForEach) {
  using Window = std::array<int16_t, 8>;
  struct Case {
    Window before;
    int16_t drawn;
    Window after;  // every draw, kept or thrown away, is appended to the window
  };
  // 719 is the highest draw kept and 720 the lowest thrown away. The third case draws 720, 720 and
  // 713, so its window moves on by three places and ends with the number returned.
  const Case cases[] = {
      {{719, 0, 0, 0, 0, 0, 0, 0}, 719, {0, 0, 0, 0, 0, 0, 0, 719}},
      {{0, 0, 0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {{720, 0, 0, 0, 0, 0, 0, 0}, 713, {0, 0, 0, 0, 0, 720, 720, 713}},
      {{726, 0, 0, 0, 0, 0, 0, 0}, 719, {0, 0, 0, 726, 726, 725, 723, 719}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.before));
    Window window = c.before;
    load_ring(window.data());
    EXPECT_EQ(draw_ordering(), c.drawn);
    store_ring(window.data());
    EXPECT_EQ(window, c.after);
  }
}

}  // namespace
