// The solver: the path from the entrance to the exit, its length and contacts, and acceptance.
#include <bit>

#include "maze/stages.h"

int16_t path_length;
int16_t contact_count;

namespace {

// The steps of the base directions on the padded copy, from a centre to its walls.
int16_t wall_step[6];

// The walk in the base order of the directions: current centre on the padded copy,
// direction index, stack top.
int walk_at;
int16_t walk_dir;
int16_t stack_top;

// Bit j set when the wall of the cell centred at `at` in base direction j is open.
unsigned open_walls(int at) { return neighbours_holding(padded_grid + at, wall_step, ' '); }

// Closed walls of the cell centred at `at` that face a path cell or the grid's edge (the
// margin, which holds "S").
void add_contacts(int at, int16_t& contacts) {
  const char* const centre = padded_grid + at;
  const auto facing = [&](int j) {
    return static_cast<int>(centre[wall_step[j]] == 'W') &
           static_cast<int>(centre[2 * wall_step[j]] == 'S');
  };
  contacts = static_cast<int16_t>(contacts + (facing(0) + facing(1)) + (facing(2) + facing(3)) +
                                  (facing(4) + facing(5)));
}

// Where a row starts on the padded copy: a centre or wall lies in this row or a later one
// exactly when it lies at or after this place.
int row_start(int row) { return padded_at(-PADDING, row); }

}  // namespace

void solve_maze(carve_entry* carve_stack, char** maze_grid, int16_t& path_length,
                int16_t& contact_count, int16_t max_col, int16_t max_row) {
  for (int j = 0; j < 6; ++j)
    wall_step[j] = static_cast<int16_t>(perm_dy[j][0] * PADDED_COLS + perm_dx[j][0]);
  pad_grid(maze_grid, 0, 0, max_col, max_row);
  path_length = 1;
  contact_count = 0;
  walk_at = padded_at(3, 2);
  padded_grid[walk_at] = 'S';
  stack_top = -1;

  walk_dir = 0;
  for (;;) {
    const unsigned open_ahead = open_walls(walk_at) >> walk_dir;
    if (open_ahead == 0) {
      // A dead end: clear it and the wall it was entered through, back to the previous cell.
      const int16_t entered = carve_stack[stack_top].position;
      padded_grid[walk_at] = ' ';
      walk_at -= wall_step[entered];
      padded_grid[walk_at] = ' ';
      walk_at -= wall_step[entered];
      stack_top = static_cast<int16_t>(stack_top - 1);
      walk_dir = static_cast<int16_t>(entered + 1);
      continue;
    }
    walk_dir = static_cast<int16_t>(walk_dir + std::countr_zero(open_ahead));
    const int wall = walk_at + wall_step[walk_dir];
    padded_grid[wall] = 'S';
    const int next = wall + wall_step[walk_dir];
    if (next < row_start(max_row + 1)) {
      stack_top = static_cast<int16_t>(stack_top + 1);
      carve_stack[stack_top].position = static_cast<uint8_t>(walk_dir);
      padded_grid[next] = 'S';
      walk_at = next;
    }
    if (next >= row_start(max_row)) break;
    walk_dir = 0;
  }

  // Back along the path from its last cell, counting every cell and its contacts.
  walk_at = padded_at(max_col - 3, max_row - 2);
  for (; stack_top >= 0; stack_top = static_cast<int16_t>(stack_top - 1)) {
    add_contacts(walk_at, contact_count);
    walk_at -= 2 * wall_step[carve_stack[stack_top].position];
    path_length = static_cast<int16_t>(path_length + 1);
  }
  add_contacts(walk_at, contact_count);
  unpad_grid(maze_grid, 0, 0, max_col, max_row);
}

bool maze_accepted(int16_t path_length, int16_t contact_count, int16_t cell_count) {
  const int h = 3 * path_length;
  return !(h < cell_count || h < 2 * contact_count);
}
