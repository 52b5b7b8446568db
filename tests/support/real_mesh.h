// The program's mesh over a real maze: the generation for a seed line, then the surface stages
// with the driver's arguments, one at a time.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "maze/maze.h"
#include "support/generation.h"
#include "support/hand_grids.h"
#include "support/sizes.h"
#include "surface/surface.h"

class RealMesh {
 public:
  static constexpr int16_t ROWS = fixed::MESH_ROWS, COLS = fixed::MESH_COLS;
  static constexpr int32_t POINTS = fixed::MESH_POINTS;

  std::vector<float> x, y, z;
  std::vector<int16_t> row, col;
  std::vector<uint8_t> shade, tag;
  double x_max = 0, y_min = 0, y_max = 0, z_min = 0, z_max = 0;
  double light[3] = {1.5, -1.0, 2.6};

  // Generates the maze of the seed line and installs its grids as the program's own.
  explicit RealMesh(const std::string& line)
      : x(POINTS), y(POINTS), z(POINTS), row(POINTS), col(POINTS), shade(POINTS), tag(POINTS) {
    int16_t seed_digits[8];
    parse_seed(line.c_str(), seed_digits);
    make_program_maze(seed_digits, grids_.maze_table(), grids_.wall_table(), stack_);
  }

  char wall_at(int r, int c) const { return grids_.wall_at(r, c); }

  void build() {
    build_mesh(-1.0, fixed::WALL_ROWS, -1.0, fixed::WALL_COLS, ROWS, COLS, 0.0, 30.0, x.data(),
               y.data(), z.data(), x_max, y_min, y_max, z_min, z_max, light, row.data(), col.data(),
               tag.data());
  }
  void shade_cells() { shade_mesh(ROWS, COLS, x.data(), y.data(), z.data(), shade.data(), light); }
  void project() {
    project_mesh(ROWS, COLS, x.data(), y.data(), z.data(), x_max, y_min, y_max, z_min, z_max);
  }
  void sort() { sort_quads(POINTS, x.data(), row.data(), col.data()); }

 private:
  HandGrids grids_;
  carve_entry stack_[fixed::CELL_COUNT];
};
