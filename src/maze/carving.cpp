// The honeycomb template and the depth-first carving of a perfect maze in it.
#include <cstring>

#include "maze/maze.h"
#include "maze/stages.h"

int16_t carved_path_length;

namespace {

// The template as fill_template writes it, made once for the grid's bounds; and as the
// carving's padded copy holds it when it is padded from a fresh template.
char template_grid[GRID_ROW_ROOM][GRID_COL_ROOM];
char padded_template[PADDED_ROWS * PADDED_COLS];

// The step from a cell centre to the candidate centre at each position of each ordering, on
// the padded copy; half of it is the step to the wall between.
int16_t candidate_step[ORDERING_COUNT][6];

// The walk: current centre on the padded copy, the current cell's ordering and position in
// it, the stack top.
int walk_at;
int16_t walk_ordering, walk_position;
int16_t stack_top;

// The route between the two end cells: the depth in the walk of the end cell entered first
// (-1 before), and the lowest depth the walk has come back to since.
int16_t first_end_depth;
int16_t lowest_depth;
// Whether both end cells have been entered, which fixes the route between them.
bool route_known;
// The centre of the cell at each depth of the walk, on the padded copy; and those of the
// end cell entered first and its ancestors, kept as the walk entered it.
int depth_centre[CELL_ROOM];
int first_end_line[CELL_ROOM];

// The route's cells, for counting their contacts: the cells marked with the current stamp.
int route_centre[CELL_ROOM];
uint32_t route_mark[PADDED_ROWS * PADDED_COLS];
uint32_t route_stamp;
// For each cell centre, its closed walls that face a position beyond the grid's edge; the
// entrance and the exit are open.
uint8_t edge_contacts[PADDED_ROWS * PADDED_COLS];
// The steps of the base directions from a cell centre to the next centre.
int16_t centre_step[6];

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

// The cell centred at `at` just entered, at depth `depth`, with `lowest` the lowest depth the
// walk has come back to: if it is one of the two end cells, the route between them is known
// once both are.
void note_end_cell(int at, int16_t depth, int16_t& lowest) {
  depth_centre[depth] = at;
  if (at != padded_at(3, 2) && at != padded_at(gen_max_col - 3, gen_max_row - 2)) return;
  if (first_end_depth < 0) {
    first_end_depth = depth;
    lowest = depth;
    std::memcpy(first_end_line, depth_centre, sizeof(int) * static_cast<size_t>(depth + 1));
    return;
  }
  carved_path_length = static_cast<int16_t>(first_end_depth + depth - 2 * lowest + 1);
  route_known = true;
}

void enter_cell() {
  walk_position = 0;
  walk_ordering = draw_ordering();
}

void choose_start_cell() {
  load_ring(random_window);
  const int16_t hex_col = static_cast<int16_t>(ring_random() % gen_hex_cols);
  const int16_t draw = ring_random();
  const int16_t col = static_cast<int16_t>(4 * hex_col + 3);
  int16_t row;
  if (hex_col % 2 == 1) row = static_cast<int16_t>(4 * (draw % (gen_hex_rows - 1)) + 4);
  else row = static_cast<int16_t>(4 * (draw % gen_hex_rows) + 2);
  walk_at = padded_at(col, row);
  padded_grid[walk_at] = ' ';
  stack_top = -1;
  first_end_depth = -1;
  route_known = false;
  carved_path_length = 0;
  note_end_cell(walk_at, 0, lowest_depth);
  enter_cell();
}

// Whether (col, row) is the centre of a cell of the honeycomb.
bool cell_centre(int16_t col, int16_t row) {
  if (col < 0 || col > gen_max_col || (col - 3) % 4 != 0) return false;
  const int16_t hex_col = static_cast<int16_t>((col - 3) / 4);
  const int16_t first_row = hex_col % 2 == 0 ? 2 : 4;
  const int16_t rows = hex_col % 2 == 0 ? gen_hex_rows : static_cast<int16_t>(gen_hex_rows - 1);
  return row >= first_row && (row - first_row) % 4 == 0 && (row - first_row) / 4 < rows;
}

void count_edge_contacts() {
  std::memset(edge_contacts, 0, sizeof edge_contacts);
  for (int16_t row = 0; row <= gen_max_row; ++row)
    for (int16_t col = 0; col <= gen_max_col; ++col) {
      if (!cell_centre(col, row)) continue;
      for (int j = 0; j < 6; ++j) {
        const int wall_col = col + perm_dx[j][0], wall_row = row + perm_dy[j][0];
        const int next_col = wall_col + perm_dx[j][0], next_row = wall_row + perm_dy[j][0];
        const bool entrance = wall_col == 3 && wall_row == 0;
        const bool exit = wall_col == gen_max_col - 3 && wall_row == gen_max_row;
        const bool beyond =
            next_col < 0 || next_col > gen_max_col || next_row < 0 || next_row > gen_max_row;
        if (beyond && !entrance && !exit && template_grid[wall_row][wall_col] == 'W')
          ++edge_contacts[padded_at(col, row)];
      }
    }
}

}  // namespace

void prepare_carving() {
  for (int16_t row = 0; row <= gen_max_row; ++row)
    for (int16_t col = 0; col <= gen_max_col; ++col)
      template_grid[row][col] = template_wall(row, col) ? 'W' : ' ';
  for (int p = 0; p < ORDERING_COUNT; ++p)
    for (int k = 0; k < 6; ++k)
      candidate_step[p][k] =
          static_cast<int16_t>(2 * (perm_dy[k][p] * PADDED_COLS + perm_dx[k][p]));
  std::memset(padded_grid, 'S', sizeof padded_grid);
  std::memcpy(padded_template, padded_grid, sizeof padded_grid);
  for (int16_t row = 1; row <= gen_max_row; ++row)
    std::memcpy(padded_template + padded_at(1, row), template_grid[row] + 1,
                static_cast<size_t>(gen_max_col));
  for (int j = 0; j < 6; ++j)
    centre_step[j] = static_cast<int16_t>(2 * (perm_dy[j][0] * PADDED_COLS + perm_dx[j][0]));
  count_edge_contacts();
  std::memset(route_mark, 0, sizeof route_mark);
  route_stamp = 0;
}

void fill_template() {
  for (int16_t row = 0; row <= gen_max_row; ++row)
    std::memcpy(gen_maze_grid[row], template_grid[row], static_cast<size_t>(gen_max_col + 1));
}

void begin_carving() {
  std::memcpy(padded_grid, padded_template, sizeof padded_grid);
  choose_start_cell();
}

void carve_walk(WalkEnd end) {
  // The walk runs on local copies of its state, stored back where it stops: nothing outside
  // looks at them meanwhile, and the grid's stores cannot be taken for stores to them.
  int at = walk_at;
  int16_t ordering = walk_ordering, position = walk_position, top = stack_top;
  int16_t lowest = lowest_depth;
  const int first_end = padded_at(3, 2), last_end = padded_at(gen_max_col - 3, gen_max_row - 2);
  for (;;) {
    // The next unvisited neighbour of the current cell from the current position on.
    const int16_t* const steps = candidate_step[ordering];
    while (position < 6 && padded_grid[at + steps[position]] != 'W')
      position = static_cast<int16_t>(position + 1);
    if (position < 6) {
      const int16_t step = steps[position];
      top = static_cast<int16_t>(top + 1);
      gen_carve_stack[top].position = static_cast<uint8_t>(position);
      gen_carve_stack[top].ordering = static_cast<uint16_t>(ordering);
      // The steps are even: halved, the step to the wall between.
      padded_grid[at + (step >> 1)] = ' ';
      at += step;
      padded_grid[at] = ' ';
      position = 0;
      ordering = draw_ordering();
      const auto depth = static_cast<int16_t>(top + 1);
      if (at != first_end && at != last_end) {
        depth_centre[depth] = at;
        continue;
      }
      note_end_cell(at, depth, lowest);
      if (end == WalkEnd::at_route && route_known) break;
    } else if (top >= 0) {
      // Back to the previous cell, which goes on with the rest of its own ordering.
      position = gen_carve_stack[top].position;
      ordering = static_cast<int16_t>(gen_carve_stack[top].ordering);
      if (top < lowest) lowest = top;
      top = static_cast<int16_t>(top - 1);
      at -= candidate_step[ordering][position];
      position = static_cast<int16_t>(position + 1);
    } else {
      break;
    }
  }
  walk_at = at;
  walk_ordering = ordering;
  walk_position = position;
  stack_top = top;
  lowest_depth = lowest;
  store_ring(random_window);
}

int16_t route_contacts() {
  // The route: the first end cell's line from the common ancestor down, then the second's.
  int16_t cells = 0;
  for (int16_t depth = lowest_depth; depth <= first_end_depth; ++depth)
    route_centre[cells++] = first_end_line[depth];
  for (int16_t depth = static_cast<int16_t>(lowest_depth + 1); depth <= stack_top + 1; ++depth)
    route_centre[cells++] = depth_centre[depth];
  route_stamp += 1;
  for (int16_t k = 0; k < cells; ++k) route_mark[route_centre[k]] = route_stamp;
  // A closed wall between two route cells is one between cells that are not consecutive on
  // it, since the carving is a tree: count every neighbouring pair, then take off the
  // consecutive ones, each seen from both sides.
  int contacts = -2 * (cells - 1);
  for (int16_t k = 0; k < cells; ++k) {
    const int at = route_centre[k];
    contacts += edge_contacts[at];
    for (int j = 0; j < 6; ++j) contacts += route_mark[at + centre_step[j]] == route_stamp;
  }
  return static_cast<int16_t>(contacts);
}

void finish_carving() {
  unpad_grid(gen_maze_grid, 1, 1, gen_max_col, gen_max_row);
  // The entrance above cell (0, 0) and the exit below the last cell of the last column.
  gen_maze_grid[0][3] = 'S';
  gen_maze_grid[gen_max_row][gen_max_col - 3] = ' ';
}

void carve_maze() {
  // Candidates are taken only in columns 1.. and rows 1..: the first row and column stay
  // margin on the padded copy.
  pad_grid(gen_maze_grid, 1, 1, gen_max_col, gen_max_row);
  choose_start_cell();
  carve_walk(WalkEnd::complete);
  finish_carving();
}
