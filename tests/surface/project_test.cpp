// The perspective projection and the quad keys on small hand-made meshes.
#include <gtest/gtest.h>

#include <vector>

#include "base/console.h"
#include "surface/surface.h"

namespace {

struct Mesh {
  int16_t rows, cols;
  std::vector<float> x, y, z;
  float& key(int i, int j) { return x[i * cols + j]; }
};

// x_max 50, Y 300, Z 200: the eye stands at depth 380, the centre at (150, 100).
void project(Mesh& mesh, double x_max = 50.0, double y_min = 0.0, double y_max = 300.0,
             double z_min = 0.0, double z_max = 200.0) {
  project_mesh(mesh.rows, mesh.cols, mesh.x.data(), mesh.y.data(), mesh.z.data(), x_max, y_min,
               y_max, z_min, z_max);
}

TEST(ProjectMesh, PointsMoveTowardTheCentreWithDistance) {
  struct Case {
    const char* name;
    float depth, y, z, projected_y, projected_z;
  };
  const Case cases[] = {
      {"at the nearest depth", 50.0f, 10.0f, 20.0f, 10.0f, 20.0f},
      {"half-way from the eye", -280.0f, 0.0f, 0.0f, 75.0f, 50.0f},
      {"half-way, other corner", -280.0f, 300.0f, 200.0f, 225.0f, 150.0f},
      {"at the centre", -1000.0f, 150.0f, 100.0f, 150.0f, 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh mesh{2, 2, {c.depth, 0, 0, 0}, {c.y, 0, 0, 0}, {c.z, 0, 0, 0}};
    project(mesh);
    EXPECT_EQ(mesh.y[0], c.projected_y);
    EXPECT_EQ(mesh.z[0], c.projected_z);
  }
}

TEST(ProjectMesh, TheLargerExtentPlacesTheEye) {
  // Z 300 over Y 200: the eye again at 50 + 1.1 × 300, and half-way for depth −280.
  Mesh mesh{2, 2, {-280, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  project(mesh, 50.0, 0.0, 200.0, 0.0, 300.0);
  EXPECT_EQ(mesh.y[0], 50.0f);
  EXPECT_EQ(mesh.z[0], 75.0f);
}

TEST(ProjectMesh, KeyIsTheNegatedMeanDepthOfTheQuad) {
  Mesh mesh{2, 2, {1, 4, 2, 3}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  project(mesh);
  // The last row and column carry the key of the one quad.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(mesh.x[k], -2.5f) << k;
}

TEST(ProjectMesh, LastRowAndColumnCopyTheirNeighboursKeys) {
  // Depths that differ everywhere, so that a key summed again from the array (which holds
  // keys by then) or from another quad would show.
  Mesh mesh{3, 4, {}, std::vector<float>(12, 0), std::vector<float>(12, 0)};
  for (int k = 0; k < 12; ++k) mesh.x.push_back(static_cast<float>(k * k) * 0.37f);
  const std::vector<float> depth = mesh.x;
  project(mesh);
  auto depth_at = [&](int i, int j) { return static_cast<double>(depth[i * 4 + j]); };
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) {
      const double sum =
          depth_at(i, j) + depth_at(i + 1, j) + depth_at(i + 1, j + 1) + depth_at(i, j + 1);
      EXPECT_EQ(mesh.key(i, j), static_cast<float>(-0.25 * sum)) << i << ", " << j;
    }
  for (int i = 0; i < 2; ++i) EXPECT_EQ(mesh.key(i, 3), mesh.key(i, 2)) << i;
  for (int j = 0; j < 3; ++j) EXPECT_EQ(mesh.key(2, j), mesh.key(1, j)) << j;
  EXPECT_EQ(mesh.key(2, 3), mesh.key(1, 2));
}

TEST(ProjectMesh, NoExtentLeavesEverythingAsItWas) {
  Mesh mesh{2, 3, {1, 2, 3, 4, 5, 6}, {7, 7, 7, 7, 7, 7}, {8, 8, 8, 8, 8, 8}};
  const Mesh before = mesh;
  spin_index = 0;
  project(mesh, 6.0, 7.0, 7.0, 8.0, 8.0);
  EXPECT_EQ(mesh.x, before.x);
  EXPECT_EQ(mesh.y, before.y);
  EXPECT_EQ(mesh.z, before.z);
  EXPECT_EQ(spin_index, 0);
}

TEST(ProjectMesh, OneSpinnerStepPerRowEvenWithOneExtentZero) {
  const int16_t row_counts[] = {2, 3, 5};
  for (int16_t rows : row_counts) {
    SCOPED_TRACE(rows);
    Mesh mesh{rows, 2, std::vector<float>(rows * 2, 0), std::vector<float>(rows * 2, 1),
              std::vector<float>(rows * 2, 0)};
    spin_index = 0;
    project(mesh, 0.0, 0.0, 0.0, -5.0, 5.0);
    EXPECT_EQ(spin_index, rows % 4);
    EXPECT_EQ(mesh.y[0], 1.0f);
  }
}

}  // namespace
