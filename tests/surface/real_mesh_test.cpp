// The surface stages over real mazes: extents, sort order, and pinned digests of every stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <tuple>

#include "support/real_mesh.h"
#include "support/sizes.h"

namespace {

const char* const SEED_LINES[] = {"", "7", "abc", "12345678", "hexagons"};

TEST(RealMesh, ExtentsFollowTheWalls) {
  const double cb = std::cos(30.0 * std::atan(1.0) / 45.0);
  for (const char* line : SEED_LINES) {
    SCOPED_TRACE(std::string("line \"") + line + "\"");
    RealMesh mesh(line);
    mesh.build();
    EXPECT_EQ(mesh.y_min, -1.0);
    EXPECT_EQ(mesh.y_max, 474.0);
    EXPECT_EQ(mesh.z_min, -159.0);
    // The nearest point is the last margin row on the floor, or the top of the last wall row;
    // the highest the floor of the first margin row or the top of the first wall row.
    int first_wall_row = fixed::WALL_ROWS, last_wall_row = -1;
    for (int r = 0; r < fixed::WALL_ROWS; ++r)
      for (int c = 0; c < fixed::WALL_COLS; ++c)
        if (mesh.wall_at(r, c) == 'W') {
          first_wall_row = std::min(first_wall_row, r);
          last_wall_row = std::max(last_wall_row, r);
        }
    EXPECT_NEAR(mesh.x_max, std::max(cb * 318.0, cb * last_wall_row + 15.0), 1e-4);
    EXPECT_NEAR(mesh.z_max, std::max(0.5, cb * 30.0 - 0.5 * first_wall_row), 1e-4);
    if (last_wall_row == fixed::WALL_MAX_ROW) {
      EXPECT_NEAR(mesh.x_max, 289.53, 5e-3);
    }
  }
}

TEST(RealMesh, SortGivesANonIncreasingPermutationOfTheEntries) {
  RealMesh mesh("hexagons");
  mesh.build();
  mesh.shade_cells();
  mesh.project();
  const std::vector<float> keys = mesh.x;
  mesh.sort();

  std::vector<float> expected = keys;
  std::sort(expected.begin(), expected.end(), [](float a, float b) { return a > b; });
  EXPECT_EQ(mesh.x, expected);
  // Each entry still carries its own key: the key it had at its point before the sort.
  std::vector<bool> seen(RealMesh::POINTS, false);
  for (int32_t m = 0; m < RealMesh::POINTS; ++m) {
    const int32_t point = mesh.row[m] * RealMesh::COLS + mesh.col[m];
    ASSERT_TRUE(point >= 0 && point < RealMesh::POINTS) << m;
    ASSERT_FALSE(seen[point]) << m;
    seen[point] = true;
    ASSERT_EQ(std::bit_cast<uint32_t>(mesh.x[m]), std::bit_cast<uint32_t>(keys[point])) << m;
  }
}

// FNV-1a over the bytes of an array.
template <typename T>
std::string digest(const std::vector<T>& values) {
  uint64_t hash = 0xcbf29ce484222325ull;
  const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
  for (size_t n = 0; n < values.size() * sizeof(T); ++n) {
    hash ^= bytes[n];
    hash *= 0x100000001b3ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string exact(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

// One line per array (and for the scalars) after a stage, as the fixture holds them.
std::string stage_digests(const char* stage, const RealMesh& mesh) {
  std::ostringstream out;
  out << stage << " mesh_x " << digest(mesh.x) << "\n"
      << stage << " mesh_y " << digest(mesh.y) << "\n"
      << stage << " mesh_z " << digest(mesh.z) << "\n"
      << stage << " order_row " << digest(mesh.row) << "\n"
      << stage << " order_col " << digest(mesh.col) << "\n"
      << stage << " mesh_shade " << digest(mesh.shade) << "\n"
      << stage << " mesh_tag " << digest(mesh.tag) << "\n";
  return out.str();
}

std::string fixture_lines(const std::string& prefix) {
  std::ifstream in(std::string(FIXTURE_DIR) + "/surface_empty_seed.txt");
  std::string line, lines;
  while (std::getline(in, line))
    if (line.rfind(prefix + " ", 0) == 0) lines += line + "\n";
  return lines;
}

TEST(RealMesh, EveryStageOfTheEmptyLineIsPinned) {
  RealMesh mesh("");
  mesh.build();
  EXPECT_EQ(stage_digests("build", mesh), fixture_lines("build"));
  std::ostringstream scalars;
  scalars << "bounds " << exact(mesh.x_max) << " " << exact(mesh.y_min) << " " << exact(mesh.y_max)
          << " " << exact(mesh.z_min) << " " << exact(mesh.z_max) << "\n"
          << "light " << exact(mesh.light[0]) << " " << exact(mesh.light[1]) << " "
          << exact(mesh.light[2]) << "\n";
  EXPECT_EQ(scalars.str(), fixture_lines("bounds") + fixture_lines("light"));
  mesh.shade_cells();
  EXPECT_EQ(stage_digests("shade", mesh), fixture_lines("shade"));
  mesh.project();
  EXPECT_EQ(stage_digests("project", mesh), fixture_lines("project"));
  mesh.sort();
  EXPECT_EQ(stage_digests("sort", mesh), fixture_lines("sort"));
}

}  // namespace
