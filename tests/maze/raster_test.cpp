// The wall raster: line shapes, the error term, the entrance and exit gaps, the empty line's count.
#include <gtest/gtest.h>

#include <set>

#include "base/sizes.h"
#include "maze_fixture.h"

namespace {

using namespace maze_test;

using Points = std::set<std::pair<int, int>>;

// The points a line visits, relative to its start: on an empty raster, the positions within
// the line's bounding box whose whole 6 x 6 block came out "W".
Points line_points(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
  compute_sizes();
  Grid walls(fixed::WALL_COLS, fixed::WALL_ROWS);
  // Grid fills its rows with "?"; blanking them makes every "W" found below the work of this one
  // line.
  for (auto& row : walls.rows) std::fill(row.begin(), row.end(), ' ');
  // The error term is shared between lines, so it starts from a known zero and the check after the
  // drawing can tell whether it was restored.
  line_error = 0;
  draw_wall_line(walls.get(), x0, y0, x1, y1);
  EXPECT_EQ(line_error, 0) << "a finished line leaves the error term as it found it";
  Points visited;
  // A point's block reaches five positions right and down from it, so blocks of neighbouring
  // points overlap. Only a completely filled block counts, which keeps partly covered positions
  // out of the result.
  for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
      bool full = true;
      for (int i = 0; i < fixed::WALL_SCALE && full; ++i)
        for (int j = 0; j < fixed::WALL_SCALE && full; ++j) full = walls.at(x + i, y + j) == 'W';
      if (full) visited.emplace(x - x0, y - y0);
    }
  return visited;
}

TEST(DrawWallLine, AlongARowStaysInItsRow) {
  const Points points = line_points(60, 30, 66, 30);
  EXPECT_EQ(points, (Points{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
}

TEST(DrawWallLine, DiagonalsAreStaircasesStartingWithAHorizontalStep) {
  Points down, up;
  down.emplace(0, 0);
  up.emplace(0, 0);
  // Each unit of the diagonal takes two moves, sideways and then vertical: (1, 0) before (1, 1).
  // With the start that makes 13 points for a length of 6.
  for (int i = 1; i <= 6; ++i) {
    down.emplace(i, i - 1), down.emplace(i, i);
    up.emplace(i, -(i - 1)), up.emplace(i, -i);
  }
  EXPECT_EQ(line_points(60, 30, 66, 36), down);
  EXPECT_EQ(line_points(60, 36, 66, 30), up);
}

// GoogleTest builds a new fixture for each test, so every test has its own freshly generated maze
// and may draw on it.
struct Raster : ::testing::Test {
  MazeRun run;
  void SetUp() override {
    compute_sizes();
    run.generate("");
  }
};

TEST_F(Raster, EmptyLinesWallsCoverTheirCount) { EXPECT_EQ(run.walls.count('W'), 63252); }

// The openings are maze positions (3, 0) and (75, 52) at six raster cells each: 3 * 6 = 18 to 23,
// and 75 * 6 = 450 to 455 in rows 312 to 317. The columns on either side must still be wall.
TEST_F(Raster, EntranceAndExitLeaveGapsInTheOutline) {
  for (int row = 0; row <= 5; ++row) {
    for (int col = 18; col <= 23; ++col) EXPECT_EQ(run.walls.at(col, row), ' ');
    EXPECT_EQ(run.walls.at(17, row), 'W');
    EXPECT_EQ(run.walls.at(24, row), 'W');
  }
  for (int row = 312; row <= 317; ++row) {
    for (int col = 450; col <= 455; ++col) EXPECT_EQ(run.walls.at(col, row), ' ');
    EXPECT_EQ(run.walls.at(449, row), 'W');
    EXPECT_EQ(run.walls.at(456, row), 'W');
  }
}

// Lines overlap where they meet, so this holds only if a line's shape does not depend on those
// drawn before it.
TEST_F(Raster, RedrawingEveryLineInReverseChangesNothing) {
  const auto before = run.walls.rows;
  for (int16_t y = fixed::MAZE_MAX_ROW; y >= 0; --y)
    for (int16_t x = fixed::MAZE_MAX_COL - 1; x >= 0; --x) {
      if (run.maze.at(x, y) != 'W') continue;
      // Each wall position is joined only to its three neighbours one column to the right, so no
      // pair is drawn twice. The row bound is tested before the grid is read.
      for (int dy = -1; dy <= 1; ++dy) {
        const int y1 = y + dy;
        if (y1 < 0 || y1 > fixed::MAZE_MAX_ROW || run.maze.at(x + 1, y1) != 'W') continue;
        draw_wall_line(run.walls.get(), static_cast<int16_t>(fixed::WALL_SCALE * x),
                       static_cast<int16_t>(fixed::WALL_SCALE * y),
                       static_cast<int16_t>(fixed::WALL_SCALE * (x + 1)),
                       static_cast<int16_t>(fixed::WALL_SCALE * y1));
      }
    }
  EXPECT_EQ(run.walls.rows, before);
}

}  // namespace
