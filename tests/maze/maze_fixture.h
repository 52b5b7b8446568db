// A maze generation on its own storage, driven without the console dialogue.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "maze/maze.h"
#include "maze/stages.h"

namespace maze_test {

constexpr int16_t MAX_COL = 78, MAX_ROW = 52, WALL_MAX_COL = 473, WALL_MAX_ROW = 317;
constexpr int16_t CELLS = 238, HEX_C = 19, HEX_R = 13;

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
  Grid maze{MAX_COL + 1, MAX_ROW + 1};
  Grid walls{WALL_MAX_COL + 1, WALL_MAX_ROW + 1};
  carve_entry stack[CELLS];
  Digits seed{};

  // The whole generation for a seed line, up to the wall raster.
  void generate(const std::string& line) {
    seed = parsed_digits(line);
    make_maze(seed.data(), maze.get(), walls.get(), MAX_COL, MAX_ROW, stack, WALL_MAX_COL,
              WALL_MAX_ROW, CELLS, HEX_C, HEX_R);
  }

  // Everything before the first attempt, so that attempts can be made one by one.
  void prepare(const std::string& line) {
    seed = parsed_digits(line);
    begin_maze(seed.data(), maze.get(), walls.get(), MAX_COL, MAX_ROW, stack, WALL_MAX_COL,
               WALL_MAX_ROW, CELLS, HEX_C, HEX_R);
  }
};

}  // namespace maze_test
