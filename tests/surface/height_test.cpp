// The height field: range tests with truncation, walls and the diamond around their grid position.
#include <gtest/gtest.h>

#include <vector>

#include "support/hand_grids.h"
#include "support/sizes.h"
#include "surface/surface.h"

namespace {

TEST(SurfaceHeight, MarginAndTruncation) {
  HandGrids grids;
  // Walls at every corner of the raster, so that only the range tests can answer 0.0.
  for (int row : {0, fixed::WALL_ROWS - 1})
    for (int col : {0, fixed::WALL_COLS - 1}) grids.wall(row, col, 'W');
  struct Case {
    double row, col, height;
  };
  const Case cases[] = {
      {-1.0, 0.0, 0.0},     {318.0, 0.0, 0.0},   {0.0, -1.0, 0.0},   {0.0, 474.0, 0.0},
      {-1.0, -1.0, 0.0},    {318.0, 474.0, 0.0}, {-0.5, 0.0, 30.0},  {0.0, -0.5, 30.0},
      {317.9, 473.9, 30.0}, {317.0, 0.0, 30.0},  {-0.5, -0.5, 30.0}, {1.0, 0.0, 0.0},
      {-1e300, 0.0, 0.0},   {0.0, 1e300, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(surface_height(c.row, c.col), c.height) << c.row << ", " << c.col;
}

TEST(SurfaceHeight, OnlyWallsCarryHeightAndSign) {
  HandGrids grids;
  grids.maze(10, 10, 'S');
  grids.wall(60, 60, 'W');  // grid position (10, 10), on the path itself
  EXPECT_EQ(surface_height(60.0, 60.0), -30.0);
  EXPECT_EQ(surface_height(60.0, 61.0), 0.0);  // open raster cell beside it
  EXPECT_EQ(surface_height(65.5, 65.5), 0.0);
}

// A wall at grid position (20, 30) with a single "S" at the given offset.
double height_with_path_at(int dr, int dc) {
  HandGrids grids;
  grids.wall(20 * fixed::WALL_SCALE + 3, 30 * fixed::WALL_SCALE + 2, 'W');
  grids.maze(20 + dr, 30 + dc, 'S');
  return surface_height(20 * fixed::WALL_SCALE + 3, 30 * fixed::WALL_SCALE + 2);
}

TEST(SurfaceHeight, DiamondReachesFourPositions) {
  struct Case {
    int dr, dc;
    double height;
  };
  const Case cases[] = {
      {0, 0, -30.0},  {2, -2, -30.0}, {4, 0, -30.0},  {-4, 0, -30.0}, {0, 4, -30.0}, {0, -4, -30.0},
      {-1, 3, -30.0}, {4, 1, 30.0},   {-3, -2, 30.0}, {0, 5, 30.0},   {5, 0, 30.0},  {4, 4, 30.0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(height_with_path_at(c.dr, c.dc), c.height) << c.dr << ", " << c.dc;
}

TEST(SurfaceHeight, OtherMarksInTheDiamondChangeNothing) {
  HandGrids grids;
  grids.wall(120, 180, 'W');
  for (int row = 16; row <= 24; ++row)
    for (int col = 26; col <= 34; ++col) grids.maze(row, col, 'W');
  EXPECT_EQ(surface_height(120.0, 180.0), 30.0);
}

TEST(SurfaceHeight, DiamondIsClippedAtTheGridEdges) {
  struct Case {
    int wall_row, wall_col;  // raster cell of the wall
    int path_row, path_col;  // the only "S"
    double height;
  };
  const Case cases[] = {
      {0, 0, 0, 4, -30.0},       {0, 0, 4, 0, -30.0},       {0, 0, 3, 2, 30.0},
      {317, 473, 52, 74, -30.0}, {317, 473, 48, 78, -30.0}, {317, 473, 49, 76, 30.0},
      {0, 473, 2, 76, -30.0},    {317, 0, 50, 3, 30.0},
  };
  for (const Case& c : cases) {
    HandGrids grids;
    grids.wall(c.wall_row, c.wall_col, 'W');
    grids.maze(c.path_row, c.path_col, 'S');
    EXPECT_EQ(surface_height(c.wall_row, c.wall_col), c.height)
        << c.wall_row << ", " << c.wall_col << " / " << c.path_row << ", " << c.path_col;
  }
}

// Kept answers are the same answers, per grid position; once no longer kept, a change to
// maze_grid is seen at once.
TEST(SurfaceHeight, KeptAnswersAreTheGridsAndEndWithThePass) {
  HandGrids grids;
  for (int row = 0; row < fixed::WALL_ROWS; row += 7)
    for (int col = 0; col < fixed::WALL_COLS; col += 5) grids.wall(row, col, 'W');
  for (int n = 0; n < 40; ++n)
    grids.maze((n * 17) % fixed::MAZE_ROWS, (n * 29) % fixed::MAZE_COLS, 'S');
  std::vector<double> plain;
  for (int row = 0; row < fixed::WALL_ROWS; ++row)
    for (int col = 0; col < fixed::WALL_COLS; ++col) plain.push_back(surface_height(row, col));
  keep_height_answers();
  size_t k = 0;
  for (int row = 0; row < fixed::WALL_ROWS; ++row)
    for (int col = 0; col < fixed::WALL_COLS; ++col, ++k)
      ASSERT_EQ(surface_height(row, col), plain[k]) << row << ", " << col;
  forget_height_answers();
  grids.maze(0, 0, 'S');
  grids.wall(0, 0, 'W');
  EXPECT_EQ(surface_height(0.0, 0.0), -30.0);
  grids.maze(0, 0, ' ');
  EXPECT_EQ(surface_height(0.0, 0.0), 30.0);
}

}  // namespace
