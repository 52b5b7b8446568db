// The sizes come out the same on every run: those that the tests, benchmarks and tools lay out.
#include <gtest/gtest.h>

#include "base/sizes.h"
#include "support/sizes.h"

TEST(Sizes, AreFixed) {
  compute_sizes();
  EXPECT_EQ(HEX_COLS, fixed::HEX_COLS);
  EXPECT_EQ(HEX_ROWS, fixed::HEX_ROWS);
  EXPECT_EQ(MAZE_ROWS, fixed::MAZE_ROWS);
  EXPECT_EQ(MAZE_COLS, fixed::MAZE_COLS);
  EXPECT_EQ(WALL_SCALE, fixed::WALL_SCALE);
  EXPECT_EQ(WALL_ROWS, fixed::WALL_ROWS);
  EXPECT_EQ(WALL_COLS, fixed::WALL_COLS);
  EXPECT_EQ(CELL_COUNT, fixed::CELL_COUNT);
  EXPECT_EQ(MESH_ROWS, fixed::MESH_ROWS);
  EXPECT_EQ(MESH_COLS, fixed::MESH_COLS);
  EXPECT_EQ(MESH_POINTS, fixed::MESH_POINTS);
}
