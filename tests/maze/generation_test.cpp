// Whole mazes: perfect, solved from the first to the last cell, accepted by the rule, repeatable.
#include <gtest/gtest.h>

#include <cstdio>

#include "maze_fixture.h"
#include "support/read_file.h"

namespace {

using namespace maze_test;

constexpr int STEP_COL[6] = {-2, -2, 0, 0, 2, 2};
constexpr int STEP_ROW[6] = {-1, 1, -2, 2, -1, 1};
constexpr int WIDTH = fixed::MAZE_COLS;

// A grid position as one number, row-major.
int position(int col, int row) { return row * WIDTH + col; }

// Every cell centre, and for every position whether it is one.
struct Honeycomb {
  std::vector<int> centres;
  std::vector<bool> is_centre = std::vector<bool>(WIDTH * fixed::MAZE_ROWS);
  Honeycomb() {
    for (int c = 0; c < fixed::HEX_COLS; ++c)
      for (int r = 0; r < (c % 2 == 0 ? fixed::HEX_ROWS : fixed::HEX_ROWS - 1); ++r) {
        centres.push_back(position(4 * c + 3, c % 2 == 0 ? 4 * r + 2 : 4 * r + 4));
        is_centre[centres.back()] = true;
      }
  }
};

// What a solved maze must be, whatever its seed: a tree over all cells whose unique route
// from cell (0, 0) to cell (18, 12) is exactly the cells and walls marked "S".
void expect_solved_perfect_maze(const Grid& maze, const std::string& line) {
  SCOPED_TRACE("line \"" + line + "\"");
  static const Honeycomb honeycomb;
  const auto open_neighbour = [&](int at, int d) {
    const int col = at % WIDTH + 2 * STEP_COL[d], row = at / WIDTH + 2 * STEP_ROW[d];
    if (col < 0 || col > fixed::MAZE_MAX_COL || row < 0 || row > fixed::MAZE_MAX_ROW) return -1;
    if (!honeycomb.is_centre[position(col, row)]) return -1;
    if (maze.at(at % WIDTH + STEP_COL[d], at / WIDTH + STEP_ROW[d]) == 'W') return -1;
    return position(col, row);
  };
  int open_walls = 0;
  for (int at : honeycomb.centres)
    for (int d = 0; d < 6; ++d) open_walls += open_neighbour(at, d) > at;
  EXPECT_EQ(open_walls, 237);

  // Depth-first from the first cell, remembering the way back.
  const int first = position(3, 2), last = position(75, 50);
  std::vector<int> came_from(WIDTH * fixed::MAZE_ROWS, -1);
  came_from[first] = first;
  std::vector<int> pending{first};
  size_t reached = 1;
  while (!pending.empty()) {
    const int at = pending.back();
    pending.pop_back();
    for (int d = 0; d < 6; ++d) {
      const int next = open_neighbour(at, d);
      if (next < 0 || came_from[next] >= 0) continue;
      came_from[next] = at;
      pending.push_back(next);
      ++reached;
    }
  }
  ASSERT_EQ(reached, honeycomb.centres.size()) << "every cell reachable";

  long path_cells = 0, unmarked = 0;
  const auto marked = [&](int at) { return maze.at(at % WIDTH, at / WIDTH) == 'S'; };
  for (int at = last;; at = came_from[at]) {
    ++path_cells;
    unmarked += !marked(at);
    const int back = came_from[at];
    if (back == at) break;
    unmarked += !marked((at + back) / 2);
  }
  EXPECT_EQ(unmarked, 0) << "cells or walls of the route without their mark";
  EXPECT_EQ(maze.at(3, 0), 'S');
  EXPECT_EQ(maze.at(75, 52), 'S');
  EXPECT_EQ(path_cells, path_length);
  EXPECT_EQ(maze.count('S'), 2 * path_length + 1) << "nothing marked off the route";
  EXPECT_EQ(maze.count('W'), 1078);
}

std::string numbered_line(int n) {
  char line[16];
  std::snprintf(line, sizeof line, "%08d", n);
  return line;
}

TEST(Generation, EveryFirstAttemptIsAPerfectMazeWithTheRouteTheCarvingMeasured) {
  MazeRun run;
  for (int n = 0; n < 2000; ++n) {
    const std::string line = numbered_line(n * 49999);
    run.prepare(line);
    // The first attempt carved whole and solved, as the attempt loop does with one that passes.
    reset_window(random_window);
    fill_template();
    carve_maze();
    const int16_t carved = carved_path_length;
    const Digits window_after_carving{random_window[0], random_window[1], random_window[2],
                                      random_window[3], random_window[4], random_window[5],
                                      random_window[6], random_window[7]};
    solve_maze(run.stack, run.maze.get(), path_length, contact_count, fixed::MAZE_MAX_COL,
               fixed::MAZE_MAX_ROW);
    const int16_t solved_length = path_length, solved_contacts = contact_count;
    EXPECT_EQ(solved_length, carved) << line;
    expect_solved_perfect_maze(run.maze, line);
    if (HasFatalFailure()) return;

    // The attempt loop's own attempt, decided where the route is known: the same measures
    // (no contacts counted for a path too short to pass), and the same maze if it passes;
    // a rejected one leaves the grid alone.
    const std::vector<std::vector<char>> solved = run.maze.rows;
    make_attempt();
    const bool accepted = maze_accepted(path_length, contact_count, fixed::CELL_COUNT);
    EXPECT_EQ(path_length, solved_length) << line;
    EXPECT_EQ(contact_count, 3 * carved < fixed::CELL_COUNT ? 0 : solved_contacts) << line;
    EXPECT_EQ(accepted, maze_accepted(solved_length, solved_contacts, fixed::CELL_COUNT)) << line;
    EXPECT_EQ(run.maze.rows, solved) << line;
    if (accepted) {
      EXPECT_EQ(Digits(run.seed), window_after_carving) << line << ": the window after the walk";
    }
  }
}

TEST(Generation, AcceptedMazesHaveLongPathsWithFewContacts) {
  MazeRun run;
  for (const std::string line :
       {"", "7", "12", "abc", "12345678", "Maze", "~~~~~~~~", "hexagons"}) {
    run.generate(line);
    expect_solved_perfect_maze(run.maze, line);
    EXPECT_GE(path_length, 80) << line;
    EXPECT_LE(2 * contact_count, 3 * path_length) << line;
  }
}

std::string read_fixture(const char* name) {
  return read_file(std::string(FIXTURE_DIR) + "/" + name);
}

TEST(Generation, EmptyLineGivesThePinnedMaze) {
  MazeRun run;
  run.generate("");
  EXPECT_EQ(maze_text(run.maze.get(), fixed::MAZE_MAX_COL, fixed::MAZE_MAX_ROW),
            read_fixture("maze_empty_seed.txt"));
}

// The attempt counter as a number, position 0 its least significant digit.
long counter_value(const int16_t* digits) {
  long value = 0;
  for (int k = 7; k >= 0; --k) value = 10 * value + digits[k];
  return value;
}

TEST(Generation, KnownLinesAreAcceptedAtTheirAttempt) {
  // The spinner turns once per attempt; with the 3 x 320 mesh rows and the sort's 228,479
  // passes, "abc" turns it 65 + 960 + 228,479 = 229,504 times.
  const std::pair<const char*, long> cases[] = {
      {"", 291},      {"7", 421},    {"12", 519},   {"12345678", 225}, {"seed", 703},
      {"hello", 100}, {"xyz", 2708}, {"Maze", 105}, {"xy", 825},       {"abc", 65},
  };
  MazeRun run;
  for (const auto& [line, attempts] : cases) {
    SCOPED_TRACE(line);
    run.prepare(line);
    const long first = counter_value(attempt_digits);
    run.generate(line);
    // The counter stands one past the accepted attempt.
    EXPECT_EQ((counter_value(attempt_digits) - first + 100000000) % 100000000, attempts);
  }
}

TEST(Generation, SameDigitsSameMaze) {
  MazeRun first, second;
  first.generate("12345678");
  second.generate("123456789");  // the ninth character does not count
  EXPECT_EQ(first.maze.rows, second.maze.rows);
  EXPECT_EQ(first.walls.rows, second.walls.rows);
  second.generate("12345678");
  EXPECT_EQ(first.walls.rows, second.walls.rows);
}

}  // namespace
