// The quad painter: fits the projected mesh to the screen and scan-fills every visible quad.
#include "display/display.h"
#include "display/edge_crossing.h"
#include "surface/surface.h"

// The fit, kept for the whole call: scale, horizontal and vertical offset.
double fit_scale, fit_x, fit_y;

namespace {

// The entry being painted, its colour and its four corners on the screen.
int32_t entry;
int16_t row, col;
uint8_t colour;
int16_t corner;
int16_t corner_x[4], corner_y[4];
int16_t y_top, y_bottom;
// Each edge's upper and lower end line (edge n runs from corner n to corner n + 1), and its
// crossings set up from the top corner's line (display/edge_crossing.h).
int16_t edge_upper[4], edge_lower[4];
int32_t edge_numerator[4], edge_step[4], edge_denominator[4];

// The scan fill: the line, the edge visited, the crossing pending on this line, the span.
int16_t scan_line;
int16_t edge_from, edge_to;
bool crossing_pending;
int16_t pending_x, crossing_x;
int16_t span_x, span_end;

}  // namespace

void fit_screen(double y_min, double y_max, double z_min, double z_max) {
  const double extent_y = y_max - y_min;
  const double extent_z = z_max - z_min;
  if (extent_z * 639 < extent_y * 479) {
    fit_scale = 639 / extent_y;
    fit_x = 0;
    fit_y = -0.5 * (479 - fit_scale * extent_z);
  } else if (extent_z * 639 > extent_y * 479) {
    fit_scale = 479 / extent_z;
    fit_x = 0.5 * (639 - fit_scale * extent_y);
    fit_y = 0;
  } else if (extent_y == 0 && extent_z == 0) {
    fit_scale = 1;
    fit_x = 319.5;
    fit_y = -239.5;
  } else {
    // Exactly the screen's proportion: both of the first two cases agree on this.
    fit_scale = 639 / extent_y;
    fit_x = 0;
    fit_y = 0;
  }
}

namespace {

// Corner n of the quad at (row, col): 0 at (row, col), 1 at (row + 1, col),
// 2 at (row + 1, col + 1), 3 at (row, col + 1); its index into the point arrays.
int32_t corner_point(int16_t cols, int16_t n) {
  static constexpr int8_t ROW_STEP[4] = {0, 1, 1, 0};
  static constexpr int8_t COL_STEP[4] = {0, 0, 1, 1};
  const int32_t corner_row = row + ROW_STEP[n];
  const int32_t corner_col = col + COL_STEP[n];
  return corner_row * cols + corner_col;
}

// The corner after corner n (0..3) around the quad.
int16_t next_corner(int16_t n) { return static_cast<int16_t>(n == 3 ? 0 : n + 1); }

// Whether all four corners are walls near the solution, tested in corner order.
bool solution_quad(int16_t cols, const uint8_t* mesh_tag) {
  for (corner = 0; corner < 4; ++corner) {
    if (mesh_tag[corner_point(cols, corner)] != TAG_SOLUTION_WALL) return false;
  }
  return true;
}

// The corners on the screen, truncated toward zero.
void place_corners(int16_t cols, const float* mesh_y, const float* mesh_z, double y_min,
                   double z_min) {
  const int32_t first = static_cast<int32_t>(row) * cols + col;
  const int32_t points[4] = {first, first + cols, first + cols + 1, first + 1};
  // On a local index and local copies of the fit, the static index set as the loop leaves
  // it: nothing outside looks.
  const double scale = fit_scale, x_offset = fit_x, y_offset = fit_y;
#pragma GCC unroll 4
  for (int16_t n = 0; n < 4; ++n) {
    const int32_t k = points[n];
    corner_x[n] = static_cast<int16_t>((mesh_y[k] - y_min) * scale + x_offset);
    corner_y[n] = static_cast<int16_t>(479 + y_offset - (mesh_z[k] - z_min) * scale);
  }
  corner = 4;
}

// Each edge's ends, and for one that is not level its crossings as exact fractions
// (display/edge_crossing.h), counted from the top corner's line.
void set_up_edges() {
  // On local indices, the statics set as the loop leaves them: nothing outside looks.
#pragma GCC unroll 4
  for (int16_t from = 0; from < 4; ++from) {
    const int16_t to = next_corner(from);
    const int16_t ya = corner_y[from], yb = corner_y[to];
    const int16_t xa = corner_x[from], xb = corner_x[to];
    edge_upper[from] = ya < yb ? ya : yb;
    edge_lower[from] = ya < yb ? yb : ya;
    if (ya == yb) continue;  // level: crosses no line
    edge_denominator[from] = crossing_denominator(ya, yb);
    edge_step[from] = crossing_step(xa, ya, xb, yb);
    edge_numerator[from] = crossing_numerator(xa, ya, xb, yb, y_top);
  }
  edge_from = 4;
  edge_to = 0;
}

// Each scan line below the top corner's down to the bottom corner's: the edges' crossings
// paired in edge order, each pair's span painted from left to right, both ends included.
// An edge crosses the lines below its upper end down to its lower end, that one included;
// so none crosses the top corner's line, and a level edge crosses none.
// The lines and the spans run on local copies of the fill state, stored back when the quad
// is done: nothing outside the painter looks at them meanwhile.
void fill_quad() {
  const int16_t y0 = corner_y[0], y1 = corner_y[1], y2 = corner_y[2], y3 = corner_y[3];
  const int16_t top01 = y1 < y0 ? y1 : y0, top23 = y3 < y2 ? y3 : y2;
  const int16_t bottom01 = y1 > y0 ? y1 : y0, bottom23 = y3 > y2 ? y3 : y2;
  y_top = top23 < top01 ? top23 : top01;
  y_bottom = bottom23 > bottom01 ? bottom23 : bottom01;
  if (y_top == y_bottom) {
    // Level from end to end: no line to fill, and no edge to set up.
    scan_line = static_cast<int16_t>(y_top + 1);
    return;
  }
  set_up_edges();
  auto line = static_cast<int16_t>(y_top + 1);
  int16_t pending = 0, crossing = 0, x = 0, end = 0;
  bool have_pending = false;
  const auto pixel_colour = static_cast<int16_t>(colour);
  for (; line <= y_bottom; ++line) {
    have_pending = false;
    const int32_t lines_down = line - y_top;
#pragma GCC unroll 4
    for (int16_t edge = 0; edge < 4; ++edge) {
      if (line <= edge_upper[edge] || line > edge_lower[edge]) continue;
      crossing =
          crossing_at(edge_numerator[edge], edge_step[edge], edge_denominator[edge], lines_down);
      if (!have_pending) {
        pending = crossing;
        have_pending = true;
        continue;
      }
      x = pending < crossing ? pending : crossing;
      end = pending < crossing ? crossing : pending;
      // put_pixel for each, its test of the screen's bounds made once for the span.
      if (line >= 0 && line < 480) {
        if (x < 0) x = 0;
        const auto last = static_cast<int16_t>(end < 639 ? end : 639);
        for (; x <= last; ++x) write_pixel(x, line, pixel_colour);
      }
      have_pending = false;
    }
  }
  scan_line = line;
  crossing_pending = have_pending;
  pending_x = pending;
  crossing_x = crossing;
  span_x = x;
  span_end = end;
}

}  // namespace

void paint_quads(int16_t rows, const int16_t* order_row, int16_t cols, const int16_t* order_col,
                 int32_t count, const float* mesh_y, const float* mesh_z, double y_min,
                 double y_max, double z_min, double z_max, const uint8_t* mesh_shade,
                 const uint8_t* mesh_tag, int16_t show_solution) {
  fit_screen(y_min, y_max, z_min, z_max);
  for (entry = 0; entry < count; ++entry) {
    row = order_row[entry];
    col = order_col[entry];
    if (row >= rows - 1) continue;
    if (col >= cols - 1) continue;
    colour = mesh_shade[static_cast<int32_t>(row) * cols + col];
    if (colour >= SHADE_AWAY) continue;
    if (show_solution) {
      if (!solution_quad(cols, mesh_tag)) continue;
      colour = SOLUTION_COLOUR;
    }
    place_corners(cols, mesh_y, mesh_z, y_min, z_min);
    fill_quad();
  }
}
