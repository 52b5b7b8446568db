// The maze generation's entry: the seed dialogue, then the stages that build the maze.
#include "base/console.h"
#include "maze/maze.h"
#include "maze/stages.h"

// Turns seed digits into one finished maze: begin_maze keeps the arguments in these globals and
// mixes the seed into a counter, attempts repeat on successive counter values until a path is
// accepted, and only then are the walls drawn. The stages read the globals, so begin_maze has to
// run before make_attempt.
int16_t* random_window;
char** gen_maze_grid;
char** gen_wall_map;
carve_entry* gen_carve_stack;
int16_t gen_max_col;
int16_t gen_max_row;
int16_t gen_wall_max_col;
int16_t gen_wall_max_row;
int16_t gen_hex_cols;
int16_t gen_hex_rows;
int16_t gen_cell_count;

void generate_maze(int16_t* seed_digits, char** maze_grid, char** wall_map, int16_t max_col,
                   int16_t max_row, carve_entry* carve_stack, int16_t wall_max_col,
                   int16_t wall_max_row, int16_t cell_count, int16_t hex_cols, int16_t hex_rows) {
  read_seed(seed_digits);
  make_maze(seed_digits, maze_grid, wall_map, max_col, max_row, carve_stack, wall_max_col,
            wall_max_row, cell_count, hex_cols, hex_rows);
}

void begin_maze(int16_t* seed_digits, char** maze_grid, char** wall_map, int16_t max_col,
                int16_t max_row, carve_entry* carve_stack, int16_t wall_max_col,
                int16_t wall_max_row, int16_t cell_count, int16_t hex_cols, int16_t hex_rows) {
  // The window is the caller's own array, and reset_window overwrites it on each attempt; the seed
  // survives only as mixed into attempt_digits.
  random_window = seed_digits;
  gen_maze_grid = maze_grid;
  gen_wall_map = wall_map;
  gen_carve_stack = carve_stack;
  gen_max_col = max_col;
  gen_max_row = max_row;
  gen_wall_max_col = wall_max_col;
  gen_wall_max_row = wall_max_row;
  gen_hex_cols = hex_cols;
  gen_hex_rows = hex_rows;
  gen_cell_count = cell_count;

  for (int k = 0; k < 8; ++k) attempt_digits[k] = seed_digits[k];
  mix_digits(attempt_digits[0], attempt_digits[1], attempt_digits[2], attempt_digits[3],
             attempt_digits[4], attempt_digits[5], attempt_digits[6], attempt_digits[7]);

  build_perm_table();
  prepare_carving();
}

void make_maze(int16_t* seed_digits, char** maze_grid, char** wall_map, int16_t max_col,
               int16_t max_row, carve_entry* carve_stack, int16_t wall_max_col,
               int16_t wall_max_row, int16_t cell_count, int16_t hex_cols, int16_t hex_rows) {
  begin_maze(seed_digits, maze_grid, wall_map, max_col, max_row, carve_stack, wall_max_col,
             wall_max_row, cell_count, hex_cols, hex_rows);

  // No limit: the attempt counter moves on until a maze passes.
  do make_attempt();
  while (!maze_accepted(path_length, contact_count, cell_count));

  raster_walls();
}

void make_attempt() {
  spin();
  reset_window(random_window);
  // Once both end cells are carved the route between them is fixed, and with it the test's
  // verdict: the rest of the walk, the copy to maze_grid and the solver's walk are needed only
  // for a maze that passes. Its template goes to maze_grid for the first row and column, which
  // the copy leaves out.
  begin_carving();
  carve_walk(WalkEnd::at_route);
  path_length = carved_path_length;
  contact_count = maze_accepted(path_length, 0, gen_cell_count) ? route_contacts() : int16_t{0};
  if (maze_accepted(path_length, contact_count, gen_cell_count)) {
    carve_walk(WalkEnd::complete);
    fill_template();
    finish_carving();
    solve_maze(gen_carve_stack, gen_maze_grid, path_length, contact_count, gen_max_col,
               gen_max_row);
  }
  advance_digits(attempt_digits[0], attempt_digits[1], attempt_digits[2], attempt_digits[3],
                 attempt_digits[4], attempt_digits[5], attempt_digits[6], attempt_digits[7]);
}
