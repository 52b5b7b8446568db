// The solver: the path from the entrance to the exit, its length and contacts, and acceptance.
#include "maze/stages.h"

int16_t path_length;
int16_t contact_count;

namespace {

// The walk in the base order of the directions: current centre, direction index, stack top.
int16_t walk_col, walk_row;
int16_t walk_dir;
int16_t stack_top;

// The next open wall of the current cell from the current direction on, if any.
bool find_open_wall(char** maze_grid) {
  for (; walk_dir <= 5; walk_dir = static_cast<int16_t>(walk_dir + 1)) {
    if (maze_grid[walk_row + perm_dy[walk_dir][0]][walk_col + perm_dx[walk_dir][0]] == ' ')
      return true;
  }
  return false;
}

void step_back(int16_t dir) {
  walk_col = static_cast<int16_t>(walk_col - perm_dx[dir][0]);
  walk_row = static_cast<int16_t>(walk_row - perm_dy[dir][0]);
}

// Closed walls of the cell centred at (col, row) that face a path cell or the grid's edge.
void add_contacts(char** maze_grid, int16_t col, int16_t row, int16_t& contacts, int16_t max_col,
                  int16_t max_row) {
  for (int dir = 0; dir <= 5; ++dir) {
    if (maze_grid[row + perm_dy[dir][0]][col + perm_dx[dir][0]] != 'W') continue;
    const int beyond_col = col + 2 * perm_dx[dir][0];
    const int beyond_row = row + 2 * perm_dy[dir][0];
    if (beyond_col < 0 || beyond_col > max_col || beyond_row < 0 || beyond_row > max_row ||
        maze_grid[beyond_row][beyond_col] == 'S')
      contacts = static_cast<int16_t>(contacts + 1);
  }
}

}  // namespace

void solve_maze(carve_entry* carve_stack, char** maze_grid, int16_t& path_length,
                int16_t& contact_count, int16_t max_col, int16_t max_row) {
  path_length = 1;
  contact_count = 0;
  walk_col = 3;
  walk_row = 2;
  maze_grid[walk_row][walk_col] = 'S';
  stack_top = -1;

  walk_dir = 0;
  for (;;) {
    if (!find_open_wall(maze_grid)) {
      // A dead end: clear it and the wall it was entered through, back to the previous cell.
      const int16_t entered = carve_stack[stack_top].position;
      maze_grid[walk_row][walk_col] = ' ';
      step_back(entered);
      maze_grid[walk_row][walk_col] = ' ';
      step_back(entered);
      stack_top = static_cast<int16_t>(stack_top - 1);
      walk_dir = static_cast<int16_t>(entered + 1);
      continue;
    }
    const int16_t wall_col = static_cast<int16_t>(walk_col + perm_dx[walk_dir][0]);
    const int16_t wall_row = static_cast<int16_t>(walk_row + perm_dy[walk_dir][0]);
    maze_grid[wall_row][wall_col] = 'S';
    const int16_t next_col = static_cast<int16_t>(wall_col + perm_dx[walk_dir][0]);
    const int16_t next_row = static_cast<int16_t>(wall_row + perm_dy[walk_dir][0]);
    if (next_row <= max_row) {
      stack_top = static_cast<int16_t>(stack_top + 1);
      carve_stack[stack_top].position = static_cast<uint8_t>(walk_dir);
      maze_grid[next_row][next_col] = 'S';
      walk_col = next_col;
      walk_row = next_row;
    }
    if (next_row >= max_row) break;
    walk_dir = 0;
  }

  // Back along the path from its last cell, counting every cell and its contacts.
  walk_col = static_cast<int16_t>(max_col - 3);
  walk_row = static_cast<int16_t>(max_row - 2);
  for (; stack_top >= 0; stack_top = static_cast<int16_t>(stack_top - 1)) {
    add_contacts(maze_grid, walk_col, walk_row, contact_count, max_col, max_row);
    step_back(carve_stack[stack_top].position);
    step_back(carve_stack[stack_top].position);
    path_length = static_cast<int16_t>(path_length + 1);
  }
  add_contacts(maze_grid, walk_col, walk_row, contact_count, max_col, max_row);
}

bool maze_accepted(int16_t path_length, int16_t contact_count, int16_t cell_count) {
  const int h = 3 * path_length;
  return !(h < cell_count || h < 2 * contact_count);
}
