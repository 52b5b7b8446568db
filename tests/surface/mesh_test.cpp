// The mesh builder on hand-made grids: sampling, tags, rotation, extents, light and spinner.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/console.h"
#include "support/hand_grids.h"
#include "support/sizes.h"
#include "surface/surface.h"

namespace {

struct Bounds {
  double x_max, y_min, y_max, z_min, z_max;
};

// The mesh arrays with the program's view and light, built over the current grids.
struct BuiltMesh {
  int16_t rows, cols;
  std::vector<float> x, y, z;
  std::vector<int16_t> row, col;
  std::vector<uint8_t> tag;
  Bounds bounds{};
  double light[3] = {1.5, -1.0, 2.6};

  BuiltMesh(double row_start, double row_end, double col_start, double col_end, int16_t rows,
            int16_t cols, double turn_deg = 0.0, double tilt_deg = 30.0)
      : rows(rows), cols(cols), x(rows * cols), y(rows * cols), z(rows * cols), row(rows * cols),
        col(rows * cols), tag(rows * cols) {
    build_mesh(row_start, row_end, col_start, col_end, rows, cols, turn_deg, tilt_deg, x.data(),
               y.data(), z.data(), bounds.x_max, bounds.y_min, bounds.y_max, bounds.z_min,
               bounds.z_max, light, row.data(), col.data(), tag.data());
  }
  // The program's own mesh: one sample of margin around the raster.
  BuiltMesh()
      : BuiltMesh(-1.0, fixed::WALL_ROWS, -1.0, fixed::WALL_COLS, fixed::MESH_ROWS,
                  fixed::MESH_COLS) {}

  int index(int i, int j) const { return i * cols + j; }
};

TEST(BuildMesh, MarginIsFloorAndPointOneOneSamplesTheFirstCell) {
  HandGrids grids;
  // Walls all over the raster's border, so a margin sample that touched the raster would show.
  for (int r = 0; r < fixed::WALL_ROWS; ++r)
    grids.wall(r, 0, 'W'), grids.wall(r, fixed::WALL_MAX_COL, 'W');
  for (int c = 0; c < fixed::WALL_COLS; ++c)
    grids.wall(0, c, 'W'), grids.wall(fixed::WALL_MAX_ROW, c, 'W');
  const BuiltMesh mesh;
  for (int i = 0; i < fixed::MESH_ROWS; ++i)
    for (int j : {0, fixed::MESH_COLS - 1}) {
      EXPECT_EQ(mesh.tag[mesh.index(i, j)], TAG_FLOOR);
      EXPECT_EQ(mesh.tag[mesh.index(j == 0 ? 0 : fixed::MESH_ROWS - 1, i)], TAG_FLOOR);
    }
  EXPECT_EQ(mesh.tag[mesh.index(1, 1)], TAG_WALL);
  EXPECT_EQ(mesh.tag[mesh.index(1, 2)], TAG_WALL);
  EXPECT_EQ(mesh.tag[mesh.index(2, 2)], TAG_FLOOR);
  EXPECT_EQ(mesh.tag[mesh.index(fixed::WALL_ROWS, fixed::WALL_COLS)], TAG_WALL);
}

TEST(BuildMesh, RowsColumnsAndHorizontalCoordinate) {
  HandGrids grids;
  const BuiltMesh mesh;
  for (int i = 0; i < fixed::MESH_ROWS; ++i)
    for (int j = 0; j < fixed::MESH_COLS; ++j) {
      const int k = mesh.index(i, j);
      ASSERT_EQ(mesh.row[k], i);
      ASSERT_EQ(mesh.col[k], j);
      // No turn: the horizontal coordinate is the raster column exactly.
      ASSERT_EQ(mesh.y[k], static_cast<float>(j - 1));
    }
}

TEST(BuildMesh, WallsNearThePathKeepTheirHeightAndChangeTheirTag) {
  HandGrids grids;
  grids.maze(10, 10, 'S');
  grids.wall(60, 60, 'W');    // grid (10, 10): near the path
  grids.wall(200, 300, 'W');  // grid (33, 50): far from it
  const BuiltMesh mesh;
  const int near = mesh.index(61, 61), far = mesh.index(201, 301);
  EXPECT_EQ(mesh.tag[near], TAG_SOLUTION_WALL);
  EXPECT_EQ(mesh.tag[far], TAG_WALL);
  const double cb = std::cos(30.0 * std::atan(1.0) / 45.0);
  // Height 30 lifts the point by 30 cos 30° and brings it nearer by 30 sin 30°.
  EXPECT_NEAR(mesh.z[near], cb * 30.0 - 0.5 * 60.0, 1e-4);
  EXPECT_NEAR(mesh.x[near], cb * 60.0 + 0.5 * 30.0, 1e-4);
  EXPECT_NEAR(mesh.z[far], cb * 30.0 - 0.5 * 200.0, 1e-4);
}

TEST(BuildMesh, ExtentsOfTheProgramsMesh) {
  // Extents that hold for every maze, and the largest depth with and without a wall on the
  // last raster row.
  struct Case {
    int wall_row;  // -1: no wall at all
    double x_max;
  };
  const Case cases[] = {{-1, 275.396}, {300, 275.396}, {317, 289.53}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "wall row " << c.wall_row);
    HandGrids grids;
    if (c.wall_row >= 0) grids.wall(c.wall_row, 100, 'W');
    const BuiltMesh mesh;
    EXPECT_EQ(mesh.bounds.y_min, -1.0);
    EXPECT_EQ(mesh.bounds.y_max, 474.0);
    EXPECT_EQ(mesh.bounds.z_min, -159.0);
    EXPECT_NEAR(mesh.bounds.x_max, c.x_max, 5e-3);
  }
}

TEST(BuildMesh, BoundsAreTheStoredValuesSeededByTheFirstSample) {
  HandGrids grids;
  // 0.1 is not a float: the first sample's bounds stay at the 64-bit value wherever its own
  // stored 32-bit value does not beat it, and every later bound is a stored value.
  const BuiltMesh mesh(0.1, 2.1, 0.1, 3.1, 3, 4, 0.0, 0.0);
  EXPECT_EQ(mesh.bounds.y_min, 0.1);
  EXPECT_EQ(mesh.bounds.y_max, static_cast<double>(mesh.y[3]));
  EXPECT_EQ(mesh.bounds.x_max, static_cast<double>(mesh.x[8]));
  EXPECT_EQ(mesh.bounds.z_min, 0.0);
  EXPECT_EQ(mesh.bounds.z_max, 0.0);
  EXPECT_NE(mesh.bounds.y_min, static_cast<double>(mesh.y[0]));
}

TEST(BuildMesh, NormalisesTheLight) {
  HandGrids grids;
  const BuiltMesh mesh(-1.0, 1.0, -1.0, 1.0, 2, 2);
  EXPECT_NEAR(mesh.light[0], 0.474105, 1e-6);
  EXPECT_NEAR(mesh.light[1], -0.316070, 1e-6);
  EXPECT_NEAR(mesh.light[2], 0.821781, 1e-6);
  const double length = std::sqrt(mesh.light[0] * mesh.light[0] + mesh.light[1] * mesh.light[1] +
                                  mesh.light[2] * mesh.light[2]);
  EXPECT_NEAR(length, 1.0, 1e-15);
  EXPECT_DOUBLE_EQ(mesh.light[0] / mesh.light[2], 1.5 / 2.6);
}

TEST(BuildMesh, OneSpinnerStepPerRow) {
  HandGrids grids;
  const int16_t row_counts[] = {2, 3, 5, 6};
  for (int16_t rows : row_counts) {
    SCOPED_TRACE(rows);
    spin_index = 0;
    const BuiltMesh mesh(0.0, 10.0, 0.0, 10.0, rows, 7);
    EXPECT_EQ(spin_index, rows % 4);
  }
}

}  // namespace
