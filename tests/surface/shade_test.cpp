// Shading of small hand-made meshes: the levels of typical cells, the edges, the special cases.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/console.h"
#include "support/hand_grids.h"
#include "surface/surface.h"

namespace {

// Shades a mesh of rows × cols points given by their viewing-frame coordinates.
std::vector<uint8_t> shade(int16_t rows, int16_t cols, const std::vector<float>& x,
                           const std::vector<float>& y, const std::vector<float>& z,
                           const double* light) {
  std::vector<uint8_t> levels(rows * cols, 0xEE);
  shade_mesh(rows, cols, x.data(), y.data(), z.data(), levels.data(), light);
  return levels;
}

// Builds a rows × cols mesh with the program's view and light over raster rows and columns
// from 10 and 20, the walls given as strings of "W" and " " per mesh row, and shades it.
std::vector<uint8_t> shade_walls(const std::vector<std::string>& walls) {
  HandGrids grids;
  const auto rows = static_cast<int16_t>(walls.size());
  const auto cols = static_cast<int16_t>(walls[0].size());
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) grids.wall(10 + i, 20 + j, walls[i][j]);
  const int points = rows * cols;
  std::vector<float> x(points), y(points), z(points);
  std::vector<int16_t> order_row(points), order_col(points);
  std::vector<uint8_t> tag(points);
  double bounds[5];
  double light[3] = {1.5, -1.0, 2.6};
  build_mesh(10.0, 10.0 + rows - 1, 20.0, 20.0 + cols - 1, rows, cols, 0.0, 30.0, x.data(),
             y.data(), z.data(), bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], light,
             order_row.data(), order_col.data(), tag.data());
  return shade(rows, cols, x, y, z, light);
}

TEST(ShadeMesh, LevelsOfTypicalCells) {
  struct Case {
    const char* name;
    std::vector<std::string> walls;
    uint8_t level;
  };
  const Case cases[] = {
      {"floor", {"  ", "  "}, 14},
      {"wall top", {"WW", "WW"}, 14},
      {"falls toward the next row", {"WW", "  "}, 7},
      {"rises toward the next row", {"  ", "WW"}, SHADE_AWAY},
      {"falls toward the next column", {"W ", "W "}, 5},
      {"rises toward the next column", {" W", " W"}, 10},
      {"only the first corner high", {"W ", "  "}, 6},
  };
  for (const Case& c : cases) {
    // In a 2 × 2 mesh every point shades the one cell, from each of its four corners.
    const std::vector<uint8_t> levels = shade_walls(c.walls);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(levels[k], c.level) << c.name << ", point " << k;
  }
}

TEST(ShadeMesh, LastRowAndColumnTakeTheCellBehindThem) {
  // Four cells, four different levels; the last column repeats the column before it, the
  // last row the row before it.
  EXPECT_EQ(shade_walls({"W W", "   ", "W  "}),
            (std::vector<uint8_t>{6, 9, 9, SHADE_AWAY, 14, 14, SHADE_AWAY, 14, 14}));
}

TEST(ShadeMesh, SpecialNormals) {
  const double light[3] = {0.474105, -0.316070, 0.821781};
  const double light_along_depth[3] = {1.0, 0.0, 0.0};
  const double light_against_depth[3] = {-1.0, 0.0, 0.0};
  struct Case {
    const char* name;
    std::vector<float> x, y, z;  // points (0, 0), (0, 1), (1, 0), (1, 1)
    const double* light;
    uint8_t level;
  };
  // clang-format off
  const Case cases[] = {
      // Lies flat: no depth component, which is not facing away; lit from above.
      {"normal across the depth", {0, 0, 1, 1}, {0, 1, 0, 1}, {0, 0, 0, 0}, light, 13},
      {"all corners in one point", {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}, light, 0},
      // Straight toward a light along the depth axis: cosine 1, level 15 held at 14.
      {"normal along the light", {0, 0, 0, 0}, {0, 1, 0, 1}, {0, 0, -1, -1}, light_along_depth,
       14},
      {"normal against the light", {0, 0, 0, 0}, {0, 1, 0, 1}, {0, 0, -1, -1},
       light_against_depth, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::vector<uint8_t> levels = shade(2, 2, c.x, c.y, c.z, c.light);
    EXPECT_EQ(levels[0], c.level) << c.name;
  }
}

TEST(ShadeMesh, EveryPointGetsALevelAndOneSpinnerStepPerRow) {
  const double light[3] = {0.474105, -0.316070, 0.821781};
  std::mt19937 random(7);
  const int16_t row_counts[] = {2, 3, 5};
  for (int16_t rows : row_counts) {
    SCOPED_TRACE(rows);
    std::vector<float> x, y, z;
    for (int k = 0; k < rows * 4; ++k) {
      x.push_back(static_cast<float>(random() % 9));
      y.push_back(static_cast<float>(random() % 9));
      z.push_back(static_cast<float>(random() % 9));
    }
    spin_index = 0;
    const std::vector<uint8_t> levels = shade(rows, 4, x, y, z, light);
    EXPECT_EQ(spin_index, rows % 4);
    for (uint8_t level : levels) EXPECT_TRUE(level <= SHADE_MAX || level == SHADE_AWAY);
  }
}

}  // namespace
