// The honeycomb template and the depth-first carving of a perfect maze in it.
#include "maze/maze.h"
#include "maze/stages.h"

namespace {

// The walk: current centre, the current cell's ordering and position in it, the stack top.
int16_t walk_col, walk_row;
int16_t walk_ordering, walk_position;
int16_t stack_top;

// Whether a template position holds a wall, from its row kind and column phase.
bool template_wall(int16_t row, int16_t col) {
  const int kind = (row + 1) % 4;
  const int phase = (col + 1) % 8;
  switch (kind) {
    case 1:
      // The corners at phase 0 of the first and last row lie outside the honeycomb.
      if (phase == 0) return row != 0 && row != gen_max_row;
      return phase >= 3 && phase <= 5;
    case 3: return phase == 0 || phase == 1 || phase == 4 || phase == 7;
    default: return phase == 2 || phase == 6;
  }
}

// The next unvisited neighbour of the current cell from the current position on, if any.
bool find_candidate(int16_t& cand_col, int16_t& cand_row) {
  for (; walk_position <= 5; walk_position = static_cast<int16_t>(walk_position + 1)) {
    cand_col = static_cast<int16_t>(walk_col + 2 * perm_dx[walk_position][walk_ordering]);
    cand_row = static_cast<int16_t>(walk_row + 2 * perm_dy[walk_position][walk_ordering]);
    if (cand_col >= 1 && cand_col <= gen_max_col && cand_row >= 1 && cand_row <= gen_max_row &&
        gen_maze_grid[cand_row][cand_col] == 'W')
      return true;
  }
  return false;
}

void choose_start_cell() {
  const int16_t hex_col = static_cast<int16_t>(next_random(random_window) % gen_hex_cols);
  const int16_t draw = next_random(random_window);
  walk_col = static_cast<int16_t>(4 * hex_col + 3);
  if (hex_col % 2 == 1) walk_row = static_cast<int16_t>(4 * (draw % (gen_hex_rows - 1)) + 4);
  else walk_row = static_cast<int16_t>(4 * (draw % gen_hex_rows) + 2);
  gen_maze_grid[walk_row][walk_col] = ' ';
  stack_top = -1;
}

void enter_cell() {
  walk_position = 0;
  walk_ordering = draw_ordering();
}

}  // namespace

void fill_template() {
  for (int16_t row = 0; row <= gen_max_row; ++row)
    for (int16_t col = 0; col <= gen_max_col; ++col)
      gen_maze_grid[row][col] = template_wall(row, col) ? 'W' : ' ';
}

void carve_maze() {
  choose_start_cell();
  enter_cell();
  for (;;) {
    int16_t cand_col, cand_row;
    if (find_candidate(cand_col, cand_row)) {
      stack_top = static_cast<int16_t>(stack_top + 1);
      gen_carve_stack[stack_top].position = static_cast<uint8_t>(walk_position);
      gen_carve_stack[stack_top].ordering = static_cast<uint16_t>(walk_ordering);
      gen_maze_grid[cand_row][cand_col] = ' ';
      gen_maze_grid[(walk_row + cand_row) / 2][(walk_col + cand_col) / 2] = ' ';
      walk_col = cand_col;
      walk_row = cand_row;
      enter_cell();
    } else if (stack_top >= 0) {
      // Back to the previous cell, which goes on with the rest of its own ordering.
      walk_position = gen_carve_stack[stack_top].position;
      walk_ordering = static_cast<int16_t>(gen_carve_stack[stack_top].ordering);
      stack_top = static_cast<int16_t>(stack_top - 1);
      walk_col = static_cast<int16_t>(walk_col - 2 * perm_dx[walk_position][walk_ordering]);
      walk_row = static_cast<int16_t>(walk_row - 2 * perm_dy[walk_position][walk_ordering]);
      walk_position = static_cast<int16_t>(walk_position + 1);
    } else {
      break;
    }
  }
  // The entrance above cell (0, 0) and the exit below the last cell of the last column.
  gen_maze_grid[0][3] = 'S';
  gen_maze_grid[gen_max_row][gen_max_col - 3] = ' ';
}
