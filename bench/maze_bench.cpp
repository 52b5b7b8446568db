// The maze generation's cost: one attempt, and the empty line's whole generation.
#include <benchmark/benchmark.h>

#include "base/sizes.h"
#include "driver/workspace.h"
#include "maze/maze.h"
#include "maze/stages.h"

namespace {

int16_t seed_digits[8];

// The driver's workspace, obtained once per process; the seed digits of the empty line.
bool prepare_empty_line() {
  static const bool ready = [] {
    compute_sizes();
    return alloc_workspace(MESH_POINTS, mesh_x, mesh_y, mesh_z, order_row, order_col, mesh_shade,
                           mesh_tag, MAZE_COLS, MAZE_ROWS, maze_grid, WALL_COLS, WALL_ROWS,
                           wall_map, CELL_COUNT, carve_stack);
  }();
  parse_seed("", seed_digits);
  return ready;
}

// Spinner step, template, carving and solving of one attempt.
void BM_MazeAttempt(benchmark::State& state) {
  if (!prepare_empty_line()) return state.SkipWithError("no workspace");
  begin_maze(seed_digits, maze_grid, wall_map, static_cast<int16_t>(MAZE_COLS - 1),
             static_cast<int16_t>(MAZE_ROWS - 1), carve_stack,
             static_cast<int16_t>(WALL_COLS - 1), static_cast<int16_t>(WALL_ROWS - 1),
             HEX_COLS, HEX_ROWS);
  for (auto _ : state) make_attempt();
}
BENCHMARK(BM_MazeAttempt);

// Everything after the seed line for the empty line: 291 attempts and the wall raster.
void BM_EmptyLineMaze(benchmark::State& state) {
  for (auto _ : state) {
    if (!prepare_empty_line()) return state.SkipWithError("no workspace");
    make_maze(seed_digits, maze_grid, wall_map, static_cast<int16_t>(MAZE_COLS - 1),
              static_cast<int16_t>(MAZE_ROWS - 1), carve_stack,
              static_cast<int16_t>(WALL_COLS - 1), static_cast<int16_t>(WALL_ROWS - 1),
              CELL_COUNT, HEX_COLS, HEX_ROWS);
  }
}
BENCHMARK(BM_EmptyLineMaze)->Unit(benchmark::kMillisecond);

}  // namespace
