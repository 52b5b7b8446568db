// Perspective projection onto the plane of the nearest depth, and one depth key per entry.
#include "base/console.h"
#include "surface/surface.h"

void project_mesh(int16_t rows, int16_t cols, float* mesh_x, float* mesh_y, float* mesh_z,
                  double x_max, double y_min, double y_max, double z_min, double z_max) {
  const double extent_y = y_max - y_min;
  const double extent_z = z_max - z_min;
  const double eye = extent_z >= extent_y ? x_max + 1.1 * extent_z : x_max + 1.1 * extent_y;
  // A mesh without extent would put the eye on its nearest point.
  if (extent_y == 0.0 && extent_z == 0.0) return;
  const double centre_y = (y_max + y_min) * 0.5;
  const double centre_z = (z_max + z_min) * 0.5;
  const double plane = eye - x_max;

  int32_t k = 0;
  for (int16_t i = 0; i < rows; ++i) {
    spin();
    const bool last_row = i == rows - 1;
    for (int16_t j = 0; j < cols; ++j) {
      const double x = mesh_x[k];
      const double y = mesh_y[k];
      const double z = mesh_z[k];
      mesh_y[k] = static_cast<float>(centre_y + (y - centre_y) / (eye - x) * plane);
      mesh_z[k] = static_cast<float>(centre_z + (z - centre_z) / (eye - x) * plane);

      // The last row and column open no quad of their own: they take the key of the
      // neighbouring quad they border, which has been written already. The depths there
      // are keys by now, so the key is copied rather than summed again.
      const bool last_col = j == cols - 1;
      if (!last_row && !last_col) {
        const double depth_sum = x + static_cast<double>(mesh_x[k + cols]) +
                                 static_cast<double>(mesh_x[k + cols + 1]) +
                                 static_cast<double>(mesh_x[k + 1]);
        mesh_x[k] = static_cast<float>(-0.25 * depth_sum);
      } else if (!last_row) {
        mesh_x[k] = mesh_x[k - 1];
      } else if (!last_col) {
        mesh_x[k] = mesh_x[k - cols];
      } else {
        mesh_x[k] = mesh_x[k - cols - 1];
      }
      k = k + 1;
    }
  }
}
