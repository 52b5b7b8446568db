// Shading: a grey level for every mesh cell from its normal and the light, or "faces away".
#include <cmath>

#include "base/console.h"
#include "surface/surface.h"

namespace {

struct Point {
  double x, y, z;
};

Point point_at(const float* mesh_x, const float* mesh_y, const float* mesh_z, int32_t k) {
  return {mesh_x[k], mesh_y[k], mesh_z[k]};
}

// The corner sum over the cycle v[0..3]: at every corner the cross product of the edge to
// the next corner with the edge to the previous one, added component by component. The edge
// to the previous corner is the one coming into this corner reversed, every difference
// negated, which rounding keeps exact (only a zero may change its sign, and no grey level
// depends on that); so each corner's term is the cross product of the edge coming in with
// the edge going out, and the four edges are computed once. Unrolled, so that the edges stay
// in registers: every cell of the mesh passes here.
Point cell_normal(const Point (&v)[4]) {
  Point edge[4];  // edge[m] from corner m to corner m + 1
#pragma GCC unroll 4
  for (int m = 0; m < 4; ++m) {
    const Point& here = v[m];
    const Point& next = v[(m + 1) % 4];
    edge[m] = {next.x - here.x, next.y - here.y, next.z - here.z};
  }
  Point n{0.0, 0.0, 0.0};
#pragma GCC unroll 4
  for (int m = 0; m < 4; ++m) {
    const Point& in = edge[(m + 3) % 4];
    const Point& out = edge[m];
    n.x = n.x + (in.y * out.z - in.z * out.y);
    n.y = n.y + (in.z * out.x - in.x * out.z);
    n.z = n.z + (in.x * out.y - in.y * out.x);
  }
  return n;
}

// The grey level of a cell with normal n, or SHADE_AWAY when it is turned from the viewer.
uint8_t shade_level(const Point& n, const double* light_dir) {
  if (n.x < 0.0) return SHADE_AWAY;
  const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  if (length == 0.0) return 0;
  const double cosine = (light_dir[0] * n.x + light_dir[1] * n.y + light_dir[2] * n.z) / length;
  const auto level = static_cast<uint8_t>(static_cast<int32_t>((cosine + 1.0) * 7.5));
  return level > SHADE_MAX ? SHADE_MAX : level;
}

}  // namespace

void shade_mesh(int16_t rows, int16_t cols, const float* mesh_x, const float* mesh_y,
                const float* mesh_z, uint8_t* mesh_shade, const double* light_dir) {
  int32_t k = 0;
  for (int16_t i = 0; i < rows; ++i) {
    spin();
    const bool last_row = i == rows - 1;
    for (int16_t j = 0; j < cols; ++j) {
      const bool last_col = j == cols - 1;
      // The cell ahead of the point, or behind it on the last row or column, always
      // cycled in the same turning sense.
      int32_t n1, n2, n3;
      if (!last_row && !last_col) {
        n1 = k + cols;
        n2 = k + cols + 1;
        n3 = k + 1;
      } else if (!last_row) {
        n1 = k - 1;
        n2 = k + cols - 1;
        n3 = k + cols;
      } else if (!last_col) {
        n1 = k + 1;
        n2 = k - cols + 1;
        n3 = k - cols;
      } else {
        n1 = k - cols;
        n2 = k - cols - 1;
        n3 = k - 1;
      }
      const Point cycle[4] = {
          point_at(mesh_x, mesh_y, mesh_z, k), point_at(mesh_x, mesh_y, mesh_z, n1),
          point_at(mesh_x, mesh_y, mesh_z, n2), point_at(mesh_x, mesh_y, mesh_z, n3)};
      mesh_shade[k] = shade_level(cell_normal(cycle), light_dir);
      k = k + 1;
    }
  }
}
