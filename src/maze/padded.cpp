// The padded copy of the maze grid that the carving and the solver walk on.
#include <cstring>

#include "maze/stages.h"

// Holds the working grid as one flat array, so a step in any direction is a single index offset;
// pad_grid loads it and unpad_grid stores it back.
char padded_grid[PADDED_ROWS * PADDED_COLS];

void pad_grid(char** maze_grid, int16_t first_col, int16_t first_row, int16_t max_col,
              int16_t max_row) {
  for (int16_t row = 0; row <= max_row; ++row) {
    char* const padded_row = padded_grid + padded_at(0, row);
    if (row < first_row) {
      std::memset(padded_row, 'S', static_cast<size_t>(max_col + 1));
      continue;
    }
    for (int16_t col = 0; col < first_col; ++col) padded_row[col] = 'S';
    // Both bounds are inclusive: first_col 2 and max_col 10 copy 9 characters.
    std::memcpy(padded_row + first_col, maze_grid[row] + first_col,
                static_cast<size_t>(max_col + 1 - first_col));
  }
}

// Positions before first_col or first_row keep what maze_grid held, so their margin marks never
// reach it.
void unpad_grid(char** maze_grid, int16_t first_col, int16_t first_row, int16_t max_col,
                int16_t max_row) {
  for (int16_t row = first_row; row <= max_row; ++row)
    std::memcpy(maze_grid[row] + first_col, padded_grid + padded_at(first_col, row),
                static_cast<size_t>(max_col + 1 - first_col));
}
