// The display: the 640 x 480 x 16 graphics mode, the pixel writer and the quad painter.
#pragma once
#include <cstdint>

#include "display/pixel.h"

constexpr uint8_t SOLUTION_COLOUR = 15;

bool enter_graphics();
void leave_graphics();

// The painter's fit of the projected extents onto the screen: a point (u, v) lands at
// x = (u - y_min) * fit_scale + fit_x, y = 479 + fit_y - (v - z_min) * fit_scale, before the
// painter truncates it to a pixel.
extern double fit_scale, fit_x, fit_y;
void fit_screen(double y_min, double y_max, double z_min, double z_max);

void paint_quads(int16_t rows, const int16_t* order_row, int16_t cols, const int16_t* order_col,
                 int32_t count, const float* mesh_y, const float* mesh_z, double y_min,
                 double y_max, double z_min, double z_max, const uint8_t* mesh_shade,
                 const uint8_t* mesh_tag, int16_t show_solution);
