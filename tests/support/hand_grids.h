// Maze grids installed as the program's own: blank, or filled by a generation.
#pragma once
#include <string>
#include <vector>

#include "base/arrays.h"
#include "base/sizes.h"

// Owns the rows and points the global maze_grid and wall_map at them for its lifetime. Only one
// should live at a time, since any destructor clears both globals.
class HandGrids {
 public:
  // Both grids all open (" "), at the program's sizes.
  HandGrids() {
    // The sizes read just below are computed here, so this comes first.
    compute_sizes();
    maze_rows_.assign(MAZE_ROWS, std::string(MAZE_COLS, ' '));
    wall_rows_.assign(WALL_ROWS, std::string(WALL_COLS, ' '));
    // The tables hold raw pointers into the strings, which therefore must not be resized or
    // replaced afterwards.
    for (auto& row : maze_rows_) maze_table_.push_back(row.data());
    for (auto& row : wall_rows_) wall_table_.push_back(row.data());
    maze_grid = maze_table_.data();
    wall_map = wall_table_.data();
  }
  ~HandGrids() {
    maze_grid = nullptr;
    wall_map = nullptr;
  }
  // A copy's tables would still point into the original's rows.
  HandGrids(const HandGrids&) = delete;
  HandGrids& operator=(const HandGrids&) = delete;

  void maze(int row, int col, char value) { maze_rows_[row][col] = value; }
  void wall(int row, int col, char value) { wall_rows_[row][col] = value; }
  char wall_at(int row, int col) const { return wall_rows_[row][col]; }
  char** maze_table() { return maze_table_.data(); }
  char** wall_table() { return wall_table_.data(); }

 private:
  std::vector<std::string> maze_rows_, wall_rows_;
  std::vector<char*> maze_table_, wall_table_;
};
