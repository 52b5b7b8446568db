// The stages that build one maze: direction orderings, template, carving, solver, wall raster.
#pragma once
#include <cstdint>
#include <string>

#include "base/sizes.h"
#include "maze/maze.h"

// What generate_maze was handed, kept for the stages that take no arguments of their own:
// the generator's window (the driver's seed digits), the two grids, the stack, the bounds and
// the number of cells.
extern int16_t* random_window;
extern char** gen_maze_grid;
extern char** gen_wall_map;
extern carve_entry* gen_carve_stack;
extern int16_t gen_max_col;
extern int16_t gen_max_row;
extern int16_t gen_wall_max_col;
extern int16_t gen_wall_max_row;
extern int16_t gen_hex_cols;
extern int16_t gen_hex_rows;
extern int16_t gen_cell_count;

// Keeps the storage and bounds for the stages below, mixes the parsed seed into the attempt
// counter, tabulates the orderings and prepares the template: everything before the first
// attempt.
void begin_maze(int16_t* seed_digits, char** maze_grid, char** wall_map, int16_t max_col,
                int16_t max_row, carve_entry* carve_stack, int16_t wall_max_col,
                int16_t wall_max_row, int16_t cell_count, int16_t hex_cols, int16_t hex_rows);

// Everything of generate_maze after the seed dialogue, on seed digits already parsed:
// mixing, the orderings, the attempts until one is accepted, the wall raster.
void make_maze(int16_t* seed_digits, char** maze_grid, char** wall_map, int16_t max_col,
               int16_t max_row, carve_entry* carve_stack, int16_t wall_max_col,
               int16_t wall_max_row, int16_t cell_count, int16_t hex_cols, int16_t hex_rows);

// One attempt on the held storage: spinner step, window reset, template, carving, solving,
// and the attempt counter moved on; the acceptance test is the caller's. The carving stops
// as soon as the route between the end cells is known, which is as soon as both are carved,
// and the route is measured there: path_length is exact, and so is contact_count, except
// that a path too short to pass even with no contacts gets 0. Only a route that passes is
// carved to the end, copied to maze_grid and solved there; a rejected attempt leaves
// maze_grid as it was. The next attempt starts from a fresh template either way.
void make_attempt();

// The 720 orderings of the six directions, as column and row steps: [position][ordering].
constexpr int16_t ORDERING_COUNT = 720;
extern int16_t perm_dx[6][ORDERING_COUNT];
extern int16_t perm_dy[6][ORDERING_COUNT];

void build_perm_table();

// The generator's window as the carving draws from it: a ring of its eight values with their
// sum, so that a draw costs the same whatever the window's length. load_ring takes the window
// (values 0..726, as reset_window and every draw leave them), store_ring puts it back in
// order, and between the two ring_random draws what next_random would draw from the window.
extern int16_t draw_ring[8];
extern int16_t draw_ring_oldest;
extern int16_t draw_ring_sum;
void load_ring(const int16_t* window);
void store_ring(int16_t* window);
inline int16_t ring_random() {
  const int16_t drawn = draw_ring_sum;
  int sum = draw_ring_sum + drawn - draw_ring[draw_ring_oldest];
  sum += 727 * (sum < 0);
  sum -= 727 * (sum >= 727);
  draw_ring_sum = static_cast<int16_t>(sum);
  draw_ring[draw_ring_oldest] = drawn;
  draw_ring_oldest = static_cast<int16_t>((draw_ring_oldest + 1) & 7);
  return drawn;
}

// An ordering number 0..719 drawn from the carving's ring.
inline int16_t draw_ordering() {
  int16_t p = ring_random();
  while (p > ORDERING_COUNT - 1) p = ring_random();
  return p;
}

// Room for the program's 238 cells (its grid's room is in base/sizes.h).
constexpr int CELL_ROOM = 238;
// The padded copy of maze_grid on which the carving and the solver walk: a margin of four
// positions on every side, so that every step twice from any position the carving may take,
// and every step of the solver's walk and of its counting, stays inside and the walks test
// no bounds. The margin holds "S", which the carving never takes for unvisited, the solver
// never takes for open, and which the solver counts as the grid's edge.
constexpr int PADDING = 4;
constexpr int PADDED_COLS = GRID_COL_ROOM + 2 * PADDING;
constexpr int PADDED_ROWS = GRID_ROW_ROOM + 2 * PADDING;
extern char padded_grid[PADDED_ROWS * PADDED_COLS];
constexpr int padded_at(int col, int row) { return (row + PADDING) * PADDED_COLS + col + PADDING; }
// Bit k set when the position `step[k]` away from `centre` holds `ch`, for the six steps
// around a cell. Combined in pairs, so that a walk waits on as few loads as possible.
inline unsigned neighbours_holding(const char* centre, const int16_t* step, char ch) {
  const auto holds = [&](int k) { return static_cast<unsigned>(centre[step[k]] == ch) << k; };
  return (holds(0) | holds(1)) | (holds(2) | holds(3)) | (holds(4) | holds(5));
}
// Copies the positions from (first_col, first_row) up to the largest ones from maze_grid into
// the padded copy, where the positions before them become margin, and back.
void pad_grid(char** maze_grid, int16_t first_col, int16_t first_row, int16_t max_col,
              int16_t max_row);
void unpad_grid(char** maze_grid, int16_t first_col, int16_t first_row, int16_t max_col,
                int16_t max_row);

// The template and the orderings as steps on the padded copy, made once before the attempts.
void prepare_carving();
// Every wall closed and every cell unvisited.
void fill_template();
// A perfect maze by a depth-first walk from a random cell, then the entrance and the exit.
// The template is read from maze_grid and the maze written back there. The stage whole, as
// its tests drive it; the attempts run it in its parts, below.
void carve_maze();
// The carving in its parts, for an attempt that is decided before the walk ends:
// begin_carving takes a fresh template on the padded copy (maze_grid is not read) and
// chooses the start cell; carve_walk carves on the padded copy until the walk is complete
// or, with WalkEnd::at_route, until the route between the end cells is known; route_contacts
// counts that route's contacts as the solver will on the finished maze; finish_carving
// copies the padded copy to maze_grid, past its first row and column, with the entrance and
// the exit.
enum class WalkEnd { at_route, complete };
void begin_carving();
void carve_walk(WalkEnd end);
int16_t route_contacts();
void finish_carving();
// The number of cells on the route from cell (0, 0) to the last cell in the latest carving,
// found from the depths of the two end cells and of their deepest common ancestor in the
// walk: the path length that solve_maze will measure.
extern int16_t carved_path_length;

// The measures of the latest solved path, read by the acceptance test.
extern int16_t path_length;
extern int16_t contact_count;

// Marks the path from the entrance to the exit with "S" and measures it.
void solve_maze(carve_entry* carve_stack, char** maze_grid, int16_t& path_length,
                int16_t& contact_count, int16_t max_col, int16_t max_row);
// Long enough, and not running along itself or the edge too much.
bool maze_accepted(int16_t path_length, int16_t contact_count, int16_t cell_count);

// The accepted maze's walls, thickened into wall_map.
void raster_walls();
void draw_wall_line(char** wall_map, int16_t x0, int16_t y0, int16_t x1, int16_t y1);
void stamp_wall_block(char** wall_map, int16_t x, int16_t y);
// The error term of the line walk, carried from one line to the next.
extern int16_t line_error;

// The grid as text: one line per row, one character per position. The program never calls
// it; it stays among the stages as maze-print's grid (print/write.cpp), which the tests and
// tools/maze_attempts also compare mazes by.
std::string maze_text(char** maze_grid, int16_t max_col, int16_t max_row);
