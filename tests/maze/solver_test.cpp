// The solver and the acceptance test on the empty seed line's attempts, and the acceptance rule.
#include <gtest/gtest.h>

#include "maze_fixture.h"

namespace {

using namespace maze_test;

// The limits sit at exact equality: 3 * 80 = 240 reaches the 238 cells where 3 * 79 = 237 does
// not, and 2 * 120 equals 3 * 80 while 2 * 121 exceeds it.
TEST(MazeAccepted, NeedsEightyCellsAndAtMostOneAndAHalfContactsEach) {
  const struct {
    int16_t cells, contacts;
    bool accepted;
  } cases[] = {
      {79, 0, false},  {80, 120, true},  {80, 121, false},  {93, 195, false},
      {87, 126, true}, {238, 357, true}, {238, 358, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(maze_accepted(c.cells, c.contacts, fixed::CELL_COUNT), c.accepted)
        << c.cells << "/" << c.contacts;
}

TEST(SolveMaze, EmptyLinesFirstAttemptIsLongButRunsAlongItself) {
  MazeRun run;
  run.prepare("");
  reset_window(random_window);
  fill_template();
  carve_maze();
  solve_maze(run.stack, run.maze.get(), path_length, contact_count, fixed::MAZE_MAX_COL,
             fixed::MAZE_MAX_ROW);
  EXPECT_EQ(path_length, 93);
  EXPECT_EQ(contact_count, 195);
  EXPECT_EQ(run.maze.count('S'), 2 * 93 + 1);

  // The attempt loop measures the same route before the carving is done, and rejects it.
  path_length = contact_count = 0;
  make_attempt();
  EXPECT_EQ(path_length, 93);
  EXPECT_EQ(contact_count, 195);
  EXPECT_FALSE(maze_accepted(path_length, contact_count, fixed::CELL_COUNT));
}

TEST(SolveMaze, EmptyLineIsFirstAcceptedAtItsAttempt291) {
  MazeRun run;
  run.prepare("");
  int attempts = 0;
  // The lengths and contacts describe the latest attempt, so one has to be made before the first
  // test.
  do {
    make_attempt();
    ++attempts;
  } while (!maze_accepted(path_length, contact_count, fixed::CELL_COUNT));
  EXPECT_EQ(attempts, 291);
  EXPECT_EQ(path_length, 87);
  EXPECT_EQ(contact_count, 126);
  EXPECT_EQ(run.maze.count('S'), 175);
  EXPECT_EQ(run.maze.count('W'), 1078);
}

}  // namespace
