// The maze generation's cost: one attempt, and whole generations of the empty line and the
// slowest line known.
#include <benchmark/benchmark.h>

#include "base/arrays.h"
#include "maze/maze.h"
#include "maze/stages.h"
#include "support/generation.h"
#include "support/workspace.h"

namespace {

int16_t seed_digits[8];

// The driver's workspace, obtained once per process; the seed digits of a line.
bool prepare_line(const char* line) {
  static const bool ready = alloc_driver_workspace();
  parse_seed(line, seed_digits);
  return ready;
}

// Spinner step, template, carving and solving of one attempt, over the empty line's attempts
// one after another. Goal: 10 us or less. Before the carving and the solver walked a padded
// copy of the grid: 26-29 us on the machine the goal was set on, 19 us on the one that met it.
// Before an attempt was decided as soon as its route is known: 6.7 us of processor time an
// attempt over 100,000 lines (maze_attempts) on a busy machine, 4.2 us after; 4.1 us here.
void BM_MazeAttempt(benchmark::State& state) {
  if (!prepare_line("")) return state.SkipWithError("no workspace");
  begin_program_maze(seed_digits, maze_grid, wall_map, carve_stack);
  for (auto _ : state) make_attempt();
}
BENCHMARK(BM_MazeAttempt);

// Everything after the seed line: the attempts and the wall raster.
void generate_repeatedly(benchmark::State& state, const char* line) {
  for (auto _ : state) {
    if (!prepare_line(line)) return state.SkipWithError("no workspace");
    make_program_maze(seed_digits, maze_grid, wall_map, carve_stack);
  }
}

// The empty line: 291 attempts (5.7 ms before the padded copy, on the second machine).
void BM_EmptyLineMaze(benchmark::State& state) { generate_repeatedly(state, ""); }
BENCHMARK(BM_EmptyLineMaze)->Unit(benchmark::kMillisecond);

// The slowest line known: 5,925 attempts (113 ms before the padded copy, likewise).
void BM_SlowestLineMaze(benchmark::State& state) { generate_repeatedly(state, "00010765"); }
BENCHMARK(BM_SlowestLineMaze)->Unit(benchmark::kMillisecond);

}  // namespace
