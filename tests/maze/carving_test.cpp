// The honeycomb template and the carving: wall counts, row patterns, outline, start cells.
#include <gtest/gtest.h>

#include "maze_fixture.h"

namespace {

using namespace maze_test;

// Centre (column, row) of cell (c, r).
int centre_col(int c) { return 4 * c + 3; }
int centre_row(int c, int r) { return c % 2 == 0 ? 4 * r + 2 : 4 * r + 4; }
int cells_in_column(int c) { return c % 2 == 0 ? fixed::HEX_ROWS : fixed::HEX_ROWS - 1; }

// Every cell centre, as (column, row).
std::vector<std::pair<int, int>> centres() {
  std::vector<std::pair<int, int>> all;
  for (int c = 0; c < fixed::HEX_COLS; ++c)
    for (int r = 0; r < cells_in_column(c); ++r) all.emplace_back(centre_col(c), centre_row(c, r));
  return all;
}

constexpr int STEP_COL[6] = {-2, -2, 0, 0, 2, 2};
constexpr int STEP_ROW[6] = {-1, 1, -2, 2, -1, 1};

// The outline: walls of the honeycomb with no cell on their far side.
std::vector<std::pair<int, int>> outline_walls() {
  std::vector<std::pair<int, int>> walls;
  const auto all = centres();
  for (const auto& [col, row] : all) {
    for (int d = 0; d < 6; ++d) {
      const std::pair<int, int> far{col + 2 * STEP_COL[d], row + 2 * STEP_ROW[d]};
      if (std::find(all.begin(), all.end(), far) == all.end())
        walls.emplace_back(col + STEP_COL[d], row + STEP_ROW[d]);
    }
  }
  return walls;
}

struct Carving : ::testing::Test {
  MazeRun run;
  void SetUp() override { run.prepare(""); }
};

TEST_F(Carving, TemplateIsTheClosedHoneycomb) {
  fill_template();
  EXPECT_EQ(run.maze.count('W'), 1555);
  EXPECT_EQ(run.maze.count(' '), 53 * 79 - 1555);
  for (const auto& [col, row] : centres()) EXPECT_EQ(run.maze.at(col, row), 'W');
  const struct {
    int row;
    const char* first_17;
  } rows[] = {
      {0, "  WWW     WWW    "}, {1, " W   W   W   W   "}, {2, "W  W  WWW  W  WWW"},
      {3, " W   W   W   W   "}, {4, "  WWW  W  WWW  W "},
  };
  for (const auto& r : rows)
    EXPECT_EQ(std::string(run.maze.rows[r.row].data(), 17), r.first_17) << "row " << r.row;
  for (int col = 7; col <= 71; col += 8) EXPECT_EQ(run.maze.at(col, 0), ' ') << col;
  EXPECT_EQ(run.maze.rows[fixed::MAZE_MAX_ROW], run.maze.rows[0]);
}

TEST_F(Carving, CarvesEveryCellAndOpensOnlyTheInnerWallsAndBothEnds) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    reset_window(random_window);
    fill_template();
    carve_maze();
    EXPECT_EQ(run.maze.count('W'), 1078);
    EXPECT_EQ(run.maze.count('S'), 1);
    for (const auto& [col, row] : centres()) EXPECT_EQ(run.maze.at(col, row), ' ');
    for (const auto& [col, row] : outline_walls()) {
      const bool entrance = col == 3 && row == 0, exit = col == 75 && row == 52;
      EXPECT_EQ(run.maze.at(col, row), entrance ? 'S' : exit ? ' ' : 'W') << col << "," << row;
    }
    advance_digits(attempt_digits[0], attempt_digits[1], attempt_digits[2], attempt_digits[3],
                   attempt_digits[4], attempt_digits[5], attempt_digits[6], attempt_digits[7]);
  }
}

// The start cell, seen on a grid with no "W": it is the only centre the carving opens.
std::pair<int, int> start_centre(std::array<int16_t, 8> window) {
  for (int row = 0; row <= fixed::MAZE_MAX_ROW; ++row)
    for (int col = 0; col <= fixed::MAZE_MAX_COL; ++col) gen_maze_grid[row][col] = 'x';
  int16_t* const held_window = random_window;
  random_window = window.data();
  carve_maze();
  random_window = held_window;
  std::pair<int, int> found{-1, -1};
  for (int row = 1; row < fixed::MAZE_MAX_ROW; ++row)
    for (int col = 0; col <= fixed::MAZE_MAX_COL; ++col)
      if (gen_maze_grid[row][col] == ' ') found = {col, row};
  return found;
}

// A window whose first two draws are a and b.
std::array<int16_t, 8> drawing(int16_t a, int16_t b) {
  const int16_t rest = static_cast<int16_t>((b - a + 727) % 727);
  return {static_cast<int16_t>((a - rest + 727) % 727), rest, 0, 0, 0, 0, 0, 0};
}

TEST_F(Carving, StartCellComesFromTheFirstTwoDraws) {
  const struct {
    int16_t first, second;
    std::pair<int, int> centre;
  } cases[] = {
      {50, 94, {51, 14}},  // the empty line's first attempt: hex column 12, row 3
      {17, 23, {71, 48}},  // odd column: 23 mod 12 = 11, its last cell
      {17, 24, {71, 4}},   // odd column: 24 mod 12 = 0
      {18, 12, {75, 50}},  // even column: row 12, its last cell
      {37, 25, {75, 50}},  // 37 mod 19 = 18, 25 mod 13 = 12
      {0, 0, {3, 2}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(start_centre(drawing(c.first, c.second)), c.centre) << c.first << "," << c.second;
  std::array<int16_t, 8> empty_line_window;
  reset_window(empty_line_window.data());
  EXPECT_EQ(start_centre(empty_line_window), (std::pair<int, int>{51, 14}));
}

}  // namespace
