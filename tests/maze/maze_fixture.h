// A maze generation on its own storage, driven without the console dialogue.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "maze/maze.h"
#include "maze/stages.h"
#include "support/generation.h"
#include "support/sizes.h"

namespace maze_test {

using Digits = std::array<int16_t, 8>;

inline Digits parsed_digits(const std::string& line) {
  Digits digits;
  parse_seed(line.c_str(), digits.data());
  return digits;
}

// A row-table grid of its own.
struct Grid {
  std::vector<std::vector<char>> rows;
  std::vector<char*> table;
  Grid(int cols, int row_count) : rows(row_count, std::vector<char>(cols, '?')) {
    for (auto& row : rows) table.push_back(row.data());
  }
  char** get() { return table.data(); }
  char at(int col, int row) const { return rows[row][col]; }
  long count(char c) const {
    long n = 0;
    for (const auto& row : rows)
      for (char x : row) n += x == c;
    return n;
  }
};

struct MazeRun {
  Grid maze{fixed::MAZE_COLS, fixed::MAZE_ROWS};
  Grid walls{fixed::WALL_COLS, fixed::WALL_ROWS};
  carve_entry stack[fixed::CELL_COUNT];
  Digits seed{};

  // The whole generation for a seed line, up to the wall raster.
  void generate(const std::string& line) {
    seed = parsed_digits(line);
    make_program_maze(seed.data(), maze.get(), walls.get(), stack);
  }

  // Everything before the first attempt, so that attempts can be made one by one.
  void prepare(const std::string& line) {
    seed = parsed_digits(line);
    begin_program_maze(seed.data(), maze.get(), walls.get(), stack);
  }
};

}  // namespace maze_test
