// The maze generation's cost: one attempt, and the empty line's whole generation.
#include <benchmark/benchmark.h>

#include "base/arrays.h"
#include "maze/maze.h"
#include "maze/stages.h"
#include "support/generation.h"
#include "support/workspace.h"

namespace {

int16_t seed_digits[8];

// The driver's workspace, obtained once per process; the seed digits of the empty line.
bool prepare_empty_line() {
  static const bool ready = alloc_driver_workspace();
  parse_seed("", seed_digits);
  return ready;
}

// Spinner step, template, carving and solving of one attempt.
void BM_MazeAttempt(benchmark::State& state) {
  if (!prepare_empty_line()) return state.SkipWithError("no workspace");
  begin_program_maze(seed_digits, maze_grid, wall_map, carve_stack);
  for (auto _ : state) make_attempt();
}
BENCHMARK(BM_MazeAttempt);

// Everything after the seed line for the empty line: 291 attempts and the wall raster.
void BM_EmptyLineMaze(benchmark::State& state) {
  for (auto _ : state) {
    if (!prepare_empty_line()) return state.SkipWithError("no workspace");
    make_program_maze(seed_digits, maze_grid, wall_map, carve_stack);
  }
}
BENCHMARK(BM_EmptyLineMaze)->Unit(benchmark::kMillisecond);

}  // namespace
