// The height field: floor, wall, or wall close to the solution path, for any raster point.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/arrays.h"
#include "base/sizes.h"
#include "surface/surface.h"

namespace {

// Whether an "S" of maze_grid lies within PATH_REACH positions (|dr| + |dc|) of (gr, gc).
// The diamond's rows and each row's columns are first clipped to the grid.
bool near_solution(int gr, int gc) {
  const int first_row = std::max(gr - PATH_REACH, 0);
  const int last_row = std::min(gr + PATH_REACH, MAZE_ROWS - 1);
  const int last_col = MAZE_COLS - 1;
  for (int row = first_row; row <= last_row; ++row) {
    const int reach = PATH_REACH - std::abs(row - gr);
    const int first = std::max(gc - reach, 0);
    const int last = std::min(gc + reach, last_col);
    const char* grid_row = maze_grid[row];
    for (int col = first; col <= last; ++col) {
      if (grid_row[col] == 'S') return true;
    }
  }
  return false;
}

// Each grid position's answer of near_solution, kept while a pass over the field is on (0
// while not yet asked, then 1 + the answer): every wall point of a position asks the same.
uint8_t near_answers[GRID_ROW_ROOM][GRID_COL_ROOM];
bool answers_kept;

bool near_solution_kept(int gr, int gc) {
  if (!answers_kept) return near_solution(gr, gc);
  uint8_t& answer = near_answers[gr][gc];
  if (answer == 0) answer = static_cast<uint8_t>(1 + near_solution(gr, gc));
  return answer == 2;
}

}  // namespace

void forget_height_answers() {
  std::memset(near_answers, 0, sizeof near_answers);
  answers_kept = false;
}

void keep_height_answers() {
  forget_height_answers();
  answers_kept = MAZE_ROWS <= GRID_ROW_ROOM && MAZE_COLS <= GRID_COL_ROOM;
}

double surface_height(double row, double col) {
  // Truncation toward zero, the range tested in floating point first so that any argument,
  // however far outside the raster, is answered without an out-of-range conversion: an
  // argument truncates into 0 .. n - 1 exactly when it lies above -1 and below n.
  if (!(row > -1.0 && row < WALL_ROWS)) return 0.0;
  if (!(col > -1.0 && col < WALL_COLS)) return 0.0;
  const int r = static_cast<int>(row);
  const int c = static_cast<int>(col);
  if (wall_map[r][c] != 'W') return 0.0;
  return near_solution_kept(r / WALL_SCALE, c / WALL_SCALE) ? -WALL_HEIGHT : WALL_HEIGHT;
}
