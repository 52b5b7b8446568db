// The mesh builder: samples the height field, turns and tilts every sample into the viewing
// frame, records the extents, and normalises the light.
#include <cmath>

#include "base/console.h"
#include "surface/surface.h"

void build_mesh(double row_start, double row_end, double col_start, double col_end,
                int16_t row_count, int16_t col_count, double turn_deg, double tilt_deg,
                float* mesh_x, float* mesh_y, float* mesh_z, double& x_max, double& y_min,
                double& y_max, double& z_min, double& z_max, double* light_dir, int16_t* order_row,
                int16_t* order_col, uint8_t* mesh_tag) {
  const double degree = std::atan(1.0) * (1.0 / 45.0);
  const double tilt = degree * tilt_deg;
  const double cb = std::cos(tilt);
  const double sb = std::sin(tilt);
  const double turn = degree * turn_deg;
  const double ca = std::cos(turn);
  const double sa = std::sin(turn);

  // maze_grid stays as it is for the whole pass.
  keep_height_answers();

  // The first sample seeds every bound at full precision; the stored points then only
  // widen them.
  const double h0 = std::fabs(surface_height(row_start, col_start));
  const double u0 = ca * row_start + sa * col_start;
  y_min = y_max = ca * col_start - sa * row_start;
  z_min = z_max = cb * h0 - sb * u0;
  x_max = cb * u0 + sb * h0;

  const double row_step = (row_end - row_start) / static_cast<double>(row_count - 1);
  const double col_step = (col_end - col_start) / static_cast<double>(col_count - 1);

  // The sample coordinates advance by repeated addition, as the picture depends on it.
  double r = row_start;
  int32_t k = 0;
  for (int16_t i = 0; i < row_count; ++i) {
    spin();
    double c = col_start;
    for (int16_t j = 0; j < col_count; ++j) {
      double h = surface_height(r, c);
      mesh_tag[k] = h > 0.0 ? TAG_WALL : h < 0.0 ? TAG_SOLUTION_WALL : TAG_FLOOR;
      h = std::fabs(h);
      order_row[k] = i;
      order_col[k] = j;

      const double u = ca * r + sa * c;
      const double y = ca * c - sa * r;
      const double x = cb * u + sb * h;
      const double z = cb * h - sb * u;
      mesh_y[k] = static_cast<float>(y);
      mesh_x[k] = static_cast<float>(x);
      mesh_z[k] = static_cast<float>(z);

      if (mesh_x[k] > x_max) x_max = mesh_x[k];
      if (mesh_y[k] < y_min) y_min = mesh_y[k];
      if (mesh_y[k] > y_max) y_max = mesh_y[k];
      if (mesh_z[k] < z_min) z_min = mesh_z[k];
      if (mesh_z[k] > z_max) z_max = mesh_z[k];

      c = c + col_step;
      k = k + 1;
    }
    r = r + row_step;
  }
  forget_height_answers();

  const double length = std::sqrt(light_dir[0] * light_dir[0] + light_dir[1] * light_dir[1] +
                                  light_dir[2] * light_dir[2]);
  light_dir[0] = light_dir[0] / length;
  light_dir[1] = light_dir[1] / length;
  light_dir[2] = light_dir[2] / length;
}
