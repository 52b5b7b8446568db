// The relief: the program's sorted quads as filled polygons, at any resolution.
#include <algorithm>
#include <cstdint>

#include "base/arrays.h"
#include "base/sizes.h"
#include "display/display.h"
#include "driver/program.h"
#include "os/display_bus.h"
#include "print/drawing.h"
#include "surface/surface.h"

namespace print {
namespace {

using host::vga::SCREEN_HEIGHT;
using host::vga::SCREEN_WIDTH;

// The painter fills pixel row L where the quad's edges cross y = L, the row's top; a polygon
// sampled at its pixels' middles matches it lowered by half a row.
constexpr double SCAN_LINE_DROP = 0.5;

// The screen's colours as the graphics mode loads them: greys of intensity 4 i (of 63), and
// the solution's red (60, 0, 0).
void set_colour(cairo_t* cr, int colour) {
  if (colour == SOLUTION_COLOUR) {
    cairo_set_source_rgb(cr, 60.0 / 63, 0, 0);
  } else {
    const double grey = 4.0 * colour / 63;
    cairo_set_source_rgb(cr, grey, grey, grey);
  }
}

// The points at the four corners of the quad at point k, in the painter's corner order.
struct Corners {
  int32_t point[4];
};
Corners quad_corners(int32_t k) { return {{k, k + MESH_COLS, k + MESH_COLS + 1, k + 1}}; }

// The colour the painter gives the quad at (r, c), or -1 when it paints none there.
int quad_colour(int r, int c, bool solution) {
  if (r >= MESH_ROWS - 1 || c >= MESH_COLS - 1) return -1;
  const int32_t k = r * MESH_COLS + c;
  if (mesh_shade[k] >= SHADE_AWAY) return -1;
  if (!solution) return mesh_shade[k];
  for (const int32_t corner : quad_corners(k).point)
    if (mesh_tag[corner] != TAG_SOLUTION_WALL) return -1;
  return SOLUTION_COLOUR;
}

// The quad as a closed outline on the screen, by the painter's fit, turning clockwise
// whichever way its corners run, so that overlapping quads of one colour fill as one.
void add_quad(cairo_t* cr, const Corners& corners) {
  double x[4], y[4];
  for (int n = 0; n < 4; ++n) {
    const int32_t k = corners.point[n];
    x[n] = (mesh_y[k] - y_min) * fit_scale + fit_x;
    y[n] = SCREEN_HEIGHT - 1 + fit_y - (mesh_z[k] - z_min) * fit_scale + SCAN_LINE_DROP;
  }
  double twice_area = 0;
  for (int n = 0; n < 4; ++n) twice_area += x[n] * y[(n + 1) % 4] - x[(n + 1) % 4] * y[n];
  const bool reversed = twice_area < 0;
  for (int n = 0; n < 4; ++n) {
    const int at = reversed ? 3 - n : n;
    if (n == 0) cairo_move_to(cr, x[at], y[at]);
    else cairo_line_to(cr, x[at], y[at]);
  }
  cairo_close_path(cr);
}

// Fills and outlines the quads gathered since the last colour change. The outline, half a
// screen pixel wide, covers the seam that two anti-aliased neighbours would leave between
// them, as the painter's spans, which include both ends, cover their shared edge.
void paint_gathered(cairo_t* cr, int colour) {
  if (colour < 0) return;
  set_colour(cr, colour);
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
}

}  // namespace

void draw_relief(cairo_t* cr, double width, double height, bool solution) {
  cairo_save(cr);
  const double scale = std::min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT);
  cairo_translate(cr, (width - scale * SCREEN_WIDTH) / 2, (height - scale * SCREEN_HEIGHT) / 2);
  cairo_scale(cr, scale, scale);
  cairo_rectangle(cr, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
  cairo_clip(cr);
  set_colour(cr, 0);
  cairo_paint(cr);
  cairo_set_line_width(cr, 0.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);

  fit_screen(y_min, y_max, z_min, z_max);
  const int pass_count = solution ? 2 : 1;
  for (int pass = 0; pass < pass_count; ++pass) {
    int gathered = -1;
    for (int32_t entry = 0; entry < MESH_POINTS; ++entry) {
      const int r = order_row[entry], c = order_col[entry];
      const int colour = quad_colour(r, c, pass == 1);
      if (colour < 0) continue;
      if (colour != gathered) {
        paint_gathered(cr, gathered);
        gathered = colour;
      }
      add_quad(cr, quad_corners(r * MESH_COLS + c));
    }
    paint_gathered(cr, gathered);
  }
  cairo_restore(cr);
}

}  // namespace print
