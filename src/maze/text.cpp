// A plain text picture of the maze grid, for comparing mazes by eye and by diff.
#include "maze/stages.h"

std::string maze_text(char** maze_grid, int16_t max_col, int16_t max_row) {
  std::string text;
  for (int16_t row = 0; row <= max_row; ++row) {
    text.append(maze_grid[row], static_cast<size_t>(max_col + 1));
    text.push_back('\n');
  }
  return text;
}
