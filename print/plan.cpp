// The plan: the maze grid's honeycomb drawn as hexagons seen from above, for solving with a pen.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/sizes.h"
#include "print/drawing.h"

namespace print {
namespace {

// A grid position (column, row) on the plan, in units of a hexagon's circumradius R: the hex
// columns stand 4 grid columns or 1.5 R apart, neighbours in one column 4 grid rows or
// sqrt(3) R apart, so that every cell is a regular hexagon with its flat sides up and down.
constexpr double COLUMN_STEP = 1.5 / 4;
const double ROW_STEP = std::sqrt(3.0) / 4;

struct Point {
  double x, y;
};

Point on_plan(int col, int row) { return {col * COLUMN_STEP, row * ROW_STEP}; }

// The entrance, in the top wall of the first cell (column 3, row 2), and the exit, in the
// bottom wall of the last.
constexpr int ENTRANCE_COL = 3;
int exit_col() { return MAZE_COLS - 4; }

// The walls' and the solution's widths, in R.
constexpr double WALL_WIDTH = 0.14;
constexpr double PATH_WIDTH = 0.22;

// The six steps from a cell's centre to its walls, as (column, row), and the two corners of
// the hexagon that each wall joins, numbered from the right one clockwise (y grows down).
struct Side {
  int8_t col_step, row_step;
  int8_t from_corner, to_corner;
};
constexpr Side SIDES[6] = {{0, -2, 4, 5}, {2, -1, 5, 0}, {2, 1, 0, 1},
                           {0, 2, 1, 2},  {-2, 1, 2, 3}, {-2, -1, 3, 4}};

Point hexagon_corner(Point centre, int corner) {
  const double angle = corner * std::atan(1.0) * 4 / 3;
  return {centre.x + std::cos(angle), centre.y + std::sin(angle)};
}

// The centre of every cell of the honeycomb, as grid positions.
std::vector<std::pair<int, int>> cell_centres() {
  std::vector<std::pair<int, int>> centres;
  for (int c = 0; c < HEX_COLS; ++c) {
    const int cells = c % 2 == 0 ? HEX_ROWS : HEX_ROWS - 1;
    for (int r = 0; r < cells; ++r)
      centres.emplace_back(4 * c + 3, c % 2 == 0 ? 4 * r + 2 : 4 * r + 4);
  }
  return centres;
}

bool inside(int col, int row) { return col >= 0 && col < MAZE_COLS && row >= 0 && row < MAZE_ROWS; }

// Every closed wall once, as one path of line segments.
void add_walls(cairo_t* cr, char** maze_grid) {
  std::vector<bool> drawn(static_cast<size_t>(MAZE_ROWS) * MAZE_COLS);
  for (const auto& [col, row] : cell_centres()) {
    for (const Side& side : SIDES) {
      const int wall_col = col + side.col_step, wall_row = row + side.row_step;
      if (!inside(wall_col, wall_row) || maze_grid[wall_row][wall_col] != 'W') continue;
      const size_t at = static_cast<size_t>(wall_row) * MAZE_COLS + wall_col;
      if (drawn[at]) continue;
      drawn[at] = true;
      const Point from = hexagon_corner(on_plan(col, row), side.from_corner);
      const Point to = hexagon_corner(on_plan(col, row), side.to_corner);
      cairo_move_to(cr, from.x, from.y);
      cairo_line_to(cr, to.x, to.y);
    }
  }
}

// The solution's marks in order, from the entrance through every path cell to the exit.
void add_path(cairo_t* cr, char** maze_grid) {
  const int last_row = MAZE_ROWS - 3;
  int came_col = ENTRANCE_COL, came_row = -2, col = ENTRANCE_COL, row = 2;
  Point at = on_plan(ENTRANCE_COL, 0);
  cairo_move_to(cr, at.x, at.y);
  for (int cells = 0; cells < CELL_COUNT; ++cells) {
    at = on_plan(col, row);
    cairo_line_to(cr, at.x, at.y);
    if (col == exit_col() && row == last_row) {
      at = on_plan(col, MAZE_ROWS - 1);
      cairo_line_to(cr, at.x, at.y);
      return;
    }
    for (const Side& side : SIDES) {
      const int wall_col = col + side.col_step, wall_row = row + side.row_step;
      const int next_col = wall_col + side.col_step, next_row = wall_row + side.row_step;
      if (!inside(wall_col, wall_row) || maze_grid[wall_row][wall_col] != 'S') continue;
      if (next_col == came_col && next_row == came_row) continue;
      came_col = col;
      came_row = row;
      col = next_col;
      row = next_row;
      break;
    }
  }
}

// An arrow pointing down whose tip is at `tip`, in units of R.
void add_arrow(cairo_t* cr, Point tip) {
  cairo_move_to(cr, tip.x, tip.y);
  cairo_line_to(cr, tip.x - 0.45, tip.y - 0.55);
  cairo_line_to(cr, tip.x - 0.18, tip.y - 0.55);
  cairo_line_to(cr, tip.x - 0.18, tip.y - 1.1);
  cairo_line_to(cr, tip.x + 0.18, tip.y - 1.1);
  cairo_line_to(cr, tip.x + 0.18, tip.y - 0.55);
  cairo_line_to(cr, tip.x + 0.45, tip.y - 0.55);
  cairo_close_path(cr);
}

}  // namespace

void draw_plan(cairo_t* cr, double width, double height, char** maze_grid, const std::string& title,
               bool solution) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);

  // The honeycomb's outline in R, with room for the arrows above and below.
  const Point top_left = {on_plan(ENTRANCE_COL, 0).x - 1, 0};
  const Point bottom_right = {on_plan(exit_col(), 0).x + 1, on_plan(0, MAZE_ROWS - 1).y};
  constexpr double ARROW_ROOM = 1.4;
  const double margin = PAGE_MARGIN * std::min(width, height);
  const double title_size = 0.022 * std::min(width, height);
  const double room_x = width - 2 * margin, room_y = height - 2 * margin - 2 * title_size;
  const double plan_w = bottom_right.x - top_left.x, plan_h = bottom_right.y + 2 * ARROW_ROOM;
  const double radius = std::min(room_x / plan_w, room_y / plan_h);
  const double left = (width - radius * plan_w) / 2;
  const double top = (height - radius * plan_h + 2 * title_size) / 2;

  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, title_size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, title.c_str(), &extents);
  cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
  cairo_move_to(cr, (width - extents.x_advance) / 2, top - title_size);
  cairo_show_text(cr, title.c_str());

  cairo_translate(cr, left - top_left.x * radius, top + ARROW_ROOM * radius);
  cairo_scale(cr, radius, radius);
  add_arrow(cr, {on_plan(ENTRANCE_COL, 0).x, -0.25});
  add_arrow(cr, {on_plan(exit_col(), 0).x, bottom_right.y + 1.35});
  cairo_fill(cr);

  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, WALL_WIDTH);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  add_walls(cr, maze_grid);
  cairo_stroke(cr);

  if (solution) {
    cairo_set_source_rgb(cr, 0.85, 0, 0);
    cairo_set_line_width(cr, PATH_WIDTH);
    add_path(cr, maze_grid);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace print
