// The depth sort: its examples, its tie rules and its spinner, and an independent check of the
// order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>
#include <vector>

#include "base/console.h"
#include "support/sizes.h"
#include "surface/surface.h"

namespace {

struct Entries {
  std::vector<float> key;
  std::vector<int16_t> row, col;

  // Entries numbered m = 0, 1, ...: row m, column 1000 + m.
  explicit Entries(std::vector<float> keys) : key(std::move(keys)) {
    for (size_t m = 0; m < key.size(); ++m) {
      row.push_back(static_cast<int16_t>(m));
      col.push_back(static_cast<int16_t>(1000 + m));
    }
  }
  // Sorts and answers how many spinner steps it took, modulo 4.
  int sort() {
    spin_index = 0;
    sort_quads(static_cast<int32_t>(key.size()), key.data(), row.data(), col.data());
    return spin_index;
  }
};

// The heap sort walked step by step as it is described, one comparison at a time: the
// oracle for the faster walk, which must leave every entry where this one does.
void described_heap_sort(std::vector<float>& key, std::vector<int16_t>& row,
                         std::vector<int16_t>& col) {
  const long count = static_cast<long>(key.size());
  auto move = [&](long to, long from) {
    key[to] = key[from];
    row[to] = row[from];
    col[to] = col[from];
  };
  long l = count / 2, r = count - 1;
  float held_key = key[0];
  int16_t held_row = row[0], held_col = col[0];
  while (r > 0) {
    if (l > 0) {
      l = l - 1;
      held_key = key[l], held_row = row[l], held_col = col[l];
    } else {
      held_key = key[r], held_row = row[r], held_col = col[r];
      move(r, 0);
      r = r - 1;
      if (r == 0) break;
    }
    long i = l, c = 2 * i + 1;
    while (c <= r) {
      if (c < r && key[c + 1] < key[c]) c = c + 1;
      if (!(key[c] < held_key)) break;
      move(i, c);
      i = c;
      c = 2 * c + 1;
    }
    key[i] = held_key, row[i] = held_row, col[i] = held_col;
  }
  key[0] = held_key, row[0] = held_row, col[0] = held_col;
}

TEST(SortQuads, FewerThanTwoEntriesAreLeftAlone) {
  spin_index = 0;
  // An empty array is not touched at all.
  sort_quads(0, nullptr, nullptr, nullptr);
  EXPECT_EQ(spin_index, 0);
  Entries one({3.5f});
  EXPECT_EQ(one.sort(), 0);
  EXPECT_EQ(one.key, std::vector<float>{3.5f});
  EXPECT_EQ(one.row[0], 0);
  EXPECT_EQ(one.col[0], 1000);
}

TEST(SortQuads, TwoEntriesInEitherOrder) {
  for (const std::vector<float>& keys : {std::vector<float>{1, 2}, std::vector<float>{2, 1}}) {
    SCOPED_TRACE(testing::PrintToString(keys));
    Entries entries(keys);
    EXPECT_EQ(entries.sort(), 2);
    EXPECT_EQ(entries.key, (std::vector<float>{2, 1}));
    const int16_t first = keys[0] == 2 ? 0 : 1;
    EXPECT_EQ(entries.row, (std::vector<int16_t>{first, static_cast<int16_t>(1 - first)}));
  }
}

TEST(SortQuads, EqualKeysComeOutAsEntriesOneOnwardThenEntryZero) {
  for (int count : {2, 3, 7, 64, 1001}) {
    Entries entries(std::vector<float>(count, -4.0f));
    entries.sort();
    for (int m = 0; m < count; ++m) {
      const int former = m == count - 1 ? 0 : m + 1;
      ASSERT_EQ(entries.row[m], former) << count << ": " << m;
      ASSERT_EQ(entries.col[m], 1000 + former) << count << ": " << m;
    }
  }
}

TEST(SortQuads, TiesFollowTheHeapsOwnRules) {
  // Worked through the heap by hand: the left child is taken between equal children, and a
  // child equal to the held entry stays below it.
  Entries entries({1, 0, 0, 1, 0});
  entries.sort();
  EXPECT_EQ(entries.key, (std::vector<float>{1, 1, 0, 0, 0}));
  EXPECT_EQ(entries.row, (std::vector<int16_t>{0, 3, 2, 4, 1}));
}

TEST(SortQuads, OneSpinnerStepPerPass) {
  // count / 2 passes build the heap, count − 1 take it apart.
  for (int count : {2, 3, 4, 5, 6, 7, fixed::MESH_POINTS})
    EXPECT_EQ(Entries(std::vector<float>(count, 0.0f)).sort(), (count / 2 + count - 1) % 4)
        << count;
}

TEST(SortQuads, EveryEntryEndsWhereTheDescribedWalkPutsIt) {
  std::mt19937 random(2024);
  // Heaps deep enough for the three-level steps and with every kind of remainder at the
  // bottom, few distinct keys for many ties, and NaN among them in some runs.
  for (int run = 0; run < 400; ++run) {
    const int count = 2 + static_cast<int>(random() % (run < 300 ? 80 : 5000));
    const bool with_nan = run % 4 == 3;
    std::vector<float> keys;
    for (int m = 0; m < count; ++m) {
      const unsigned pick = random() % 6;
      keys.push_back(with_nan && pick == 5 ? std::nanf("") : static_cast<float>(pick) - 2.0f);
    }
    Entries entries(keys);
    Entries expected(keys);
    entries.sort();
    described_heap_sort(expected.key, expected.row, expected.col);
    ASSERT_EQ(entries.row, expected.row) << "run " << run << ", count " << count;
    ASSERT_EQ(entries.col, expected.col) << "run " << run;
  }
}

TEST(SortQuads, NonIncreasingPermutationWithRowsAndColumnsAlongside) {
  std::mt19937 random(12345);
  // Few distinct values, so that ties are everywhere, and negative zero among them.
  const float values[] = {-3.25f, -0.0f, 0.0f, 1.5f, 2.0f, 1e-3f, -1e6f};
  std::vector<float> keys(20000);
  for (float& key : keys) key = values[random() % 7];
  Entries entries(keys);
  entries.sort();

  std::vector<std::tuple<float, int16_t, int16_t>> before, after;
  for (size_t m = 0; m < keys.size(); ++m) {
    before.emplace_back(keys[m], static_cast<int16_t>(m), static_cast<int16_t>(1000 + m));
    after.emplace_back(entries.key[m], entries.row[m], entries.col[m]);
    if (m > 0) {
      ASSERT_FALSE(entries.key[m - 1] < entries.key[m]) << m;
    }
  }
  // Every former entry is there once, whole; compare the bits of the keys too.
  auto by_former_row = [](const auto& a, const auto& b) { return std::get<1>(a) < std::get<1>(b); };
  std::sort(after.begin(), after.end(), by_former_row);
  for (size_t m = 0; m < keys.size(); ++m) {
    ASSERT_EQ(std::get<1>(after[m]), std::get<1>(before[m]));
    ASSERT_EQ(std::get<2>(after[m]), std::get<2>(before[m]));
    ASSERT_EQ(std::signbit(std::get<0>(after[m])), std::signbit(std::get<0>(before[m])));
    ASSERT_EQ(std::get<0>(after[m]), std::get<0>(before[m]));
  }
}

}  // namespace
