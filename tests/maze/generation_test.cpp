// Whole mazes: perfect, solved from the first to the last cell, accepted by the rule, repeatable.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "maze_fixture.h"

namespace {

using namespace maze_test;

using Cell = std::pair<int, int>;  // hex column, hex row

constexpr int STEP_COL[6] = {-2, -2, 0, 0, 2, 2};
constexpr int STEP_ROW[6] = {-1, 1, -2, 2, -1, 1};

Cell centre(Cell cell) {
  const auto [c, r] = cell;
  return {4 * c + 3, c % 2 == 0 ? 4 * r + 2 : 4 * r + 4};
}

// Every cell by its centre.
std::map<Cell, Cell> cells_by_centre() {
  std::map<Cell, Cell> cells;
  for (int c = 0; c < HEX_C; ++c)
    for (int r = 0; r < (c % 2 == 0 ? HEX_R : HEX_R - 1); ++r) cells[centre({c, r})] = {c, r};
  return cells;
}

// What a solved maze must be, whatever its seed: a tree over all cells whose unique route
// from cell (0, 0) to cell (18, 12) is exactly the cells and walls marked "S".
void expect_solved_perfect_maze(const Grid& maze, const std::string& line) {
  SCOPED_TRACE("line \"" + line + "\"");
  static const std::map<Cell, Cell> cells = cells_by_centre();
  std::map<Cell, std::vector<Cell>> links;  // centre -> centres through open walls
  int open_walls = 0;
  for (const auto& [at, cell] : cells)
    for (int d = 0; d < 6; ++d) {
      const Cell far{at.first + 2 * STEP_COL[d], at.second + 2 * STEP_ROW[d]};
      if (!cells.count(far) || maze.at(at.first + STEP_COL[d], at.second + STEP_ROW[d]) == 'W')
        continue;
      links[at].push_back(far);
      open_walls += at < far;
    }
  EXPECT_EQ(open_walls, 237);

  // Depth-first from the first cell, remembering the way back.
  const Cell first = centre({0, 0}), last = centre({18, 12});
  std::map<Cell, Cell> came_from{{first, first}};
  std::vector<Cell> pending{first};
  while (!pending.empty()) {
    const Cell at = pending.back();
    pending.pop_back();
    for (const Cell& next : links[at])
      if (came_from.emplace(next, at).second) pending.push_back(next);
  }
  ASSERT_EQ(came_from.size(), cells.size()) << "every cell reachable";

  long path_cells = 0;
  for (Cell at = last;; at = came_from[at]) {
    ++path_cells;
    EXPECT_EQ(maze.at(at.first, at.second), 'S');
    const Cell back = came_from[at];
    if (back == at) break;
    EXPECT_EQ(maze.at((at.first + back.first) / 2, (at.second + back.second) / 2), 'S');
  }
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

TEST(Generation, EveryFirstAttemptIsAPerfectMazeSolvedEndToEnd) {
  MazeRun run;
  for (int n = 0; n < 2000; ++n) {
    const std::string line = numbered_line(n * 49999);
    run.prepare(line);
    make_attempt();
    expect_solved_perfect_maze(run.maze, line);
    if (HasFatalFailure()) return;
  }
}

TEST(Generation, AcceptedMazesHaveLongPathsWithFewContacts) {
  MazeRun run;
  for (const std::string line : {"", "7", "12", "abc", "12345678", "Maze", "~~~~~~~~", "hexagons"}) {
    run.generate(line);
    expect_solved_perfect_maze(run.maze, line);
    EXPECT_GE(path_length, 80) << line;
    EXPECT_LE(2 * contact_count, 3 * path_length) << line;
  }
}

std::string read_fixture(const char* name) {
  std::ifstream in(std::string(FIXTURE_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Generation, EmptyLineGivesThePinnedMaze) {
  MazeRun run;
  run.generate("");
  EXPECT_EQ(maze_text(run.maze.get(), MAX_COL, MAX_ROW), read_fixture("maze_empty_seed.txt"));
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
