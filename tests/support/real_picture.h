// The picture of a seed line: the real maze and surface, painted as the driver paints it.
#pragma once
#include <cstdint>
#include <string>

#include "display/display.h"
#include "support/real_mesh.h"

class RealPicture {
 public:
  explicit RealPicture(const std::string& line) : mesh_(line) {
    mesh_.build();
    mesh_.shade_cells();
    mesh_.project();
    mesh_.sort();
  }

  void paint(int16_t show_solution) {
    paint_quads(RealMesh::ROWS, mesh_.row.data(), RealMesh::COLS, mesh_.col.data(),
                RealMesh::POINTS, mesh_.y.data(), mesh_.z.data(), mesh_.y_min, mesh_.y_max,
                mesh_.z_min, mesh_.z_max, mesh_.shade.data(), mesh_.tag.data(), show_solution);
  }

 private:
  RealMesh mesh_;
};
