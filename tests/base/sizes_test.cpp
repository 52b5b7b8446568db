// The sizes come out the same on every run.
#include <gtest/gtest.h>

#include "base/sizes.h"

TEST(Sizes, AreFixed) {
  compute_sizes();
  EXPECT_EQ(HEX_COLS, 19);
  EXPECT_EQ(HEX_ROWS, 13);
  EXPECT_EQ(MAZE_ROWS, 53);
  EXPECT_EQ(MAZE_COLS, 79);
  EXPECT_EQ(WALL_ROWS, 318);
  EXPECT_EQ(WALL_COLS, 474);
  EXPECT_EQ(CELL_COUNT, 238);
  EXPECT_EQ(MESH_ROWS, 320);
  EXPECT_EQ(MESH_COLS, 476);
  EXPECT_EQ(MESH_POINTS, 152320);
}
