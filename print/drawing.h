// What maze-print draws, onto a cairo surface of any kind: the plan and the relief.
#pragma once
#include <cairo.h>

#include <string>

namespace print {

// The margin around what is drawn on a page, as a part of the page's shorter side.
constexpr double PAGE_MARGIN = 0.06;

// The plan of the maze in maze_grid, seen from above, centred on a page of width x height
// (the surface's units) with a margin: the honeycomb's walls, the entrance and the exit
// marked, `title` over it, and with `solution` the path in red.
void draw_plan(cairo_t* cr, double width, double height, char** maze_grid, const std::string& title,
               bool solution);

// The relief as the program's picture shows it, from the sorted quads that make_relief left
// in the working arrays: the 640 x 480 screen scaled to the largest that fits width x height,
// centred, every quad a filled polygon in the screen's palette, farthest first; with
// `solution` the red walls painted over it, as the second pass paints them.
void draw_relief(cairo_t* cr, double width, double height, bool solution);

}  // namespace print
