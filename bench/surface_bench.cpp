// The surface stages on the empty line's maze, one benchmark each, and the depth sort beside
// the library's sort on the same keys.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "base/console.h"
#include "base/sizes.h"
#include "driver/workspace.h"
#include "maze/maze.h"
#include "support/generation.h"
#include "support/sizes.h"
#include "support/workspace.h"
#include "surface/surface.h"

namespace {

double light_dir[3];
double x_max, y_min, y_max, z_min, z_max;

// The mesh arrays after one stage, to start the next stage's runs from.
struct Snapshot {
  std::vector<float> x, y, z;
  std::vector<int16_t> row, col;

  void take() {
    x.assign(mesh_x, mesh_x + MESH_POINTS);
    y.assign(mesh_y, mesh_y + MESH_POINTS);
    z.assign(mesh_z, mesh_z + MESH_POINTS);
    row.assign(order_row, order_row + MESH_POINTS);
    col.assign(order_col, order_col + MESH_POINTS);
  }
  void restore() const {
    std::copy(x.begin(), x.end(), mesh_x);
    std::copy(y.begin(), y.end(), mesh_y);
    std::copy(z.begin(), z.end(), mesh_z);
    std::copy(row.begin(), row.end(), order_row);
    std::copy(col.begin(), col.end(), order_col);
  }
};

Snapshot rotated, projected;

void build() {
  light_dir[0] = 1.5;
  light_dir[1] = -1.0;
  light_dir[2] = 2.6;
  build_mesh(-1.0, static_cast<double>(WALL_ROWS), -1.0, static_cast<double>(WALL_COLS), MESH_ROWS,
             MESH_COLS, 0.0, 30.0, mesh_x, mesh_y, mesh_z, x_max, y_min, y_max, z_min, z_max,
             light_dir, order_row, order_col, mesh_tag);
}

void project() {
  project_mesh(MESH_ROWS, MESH_COLS, mesh_x, mesh_y, mesh_z, x_max, y_min, y_max, z_min, z_max);
}

// The driver's workspace with the empty line's maze, and the mesh after building and after
// projecting it; made once per process.
bool empty_line_mesh() {
  static const bool ready = [] {
    if (!alloc_driver_workspace()) return false;
    int16_t digits[8];
    parse_seed("", digits);
    make_program_maze(digits, maze_grid, wall_map, carve_stack);
    build();
    rotated.take();
    project();
    projected.take();
    return true;
  }();
  return ready;
}

// The empty line's mesh, its height field sampled at every point: 2.04 ms before the
// height field tested its range without truncating and clipped the solution's diamond
// first, 1.54 ms after.
void BM_BuildMesh(benchmark::State& state) {
  if (!empty_line_mesh()) return state.SkipWithError("no workspace");
  for (auto _ : state) build();
}
BENCHMARK(BM_BuildMesh)->Unit(benchmark::kMillisecond);

// A grey level for every cell: 1.68 ms before the cell normal came from four edges in an
// unrolled loop, 1.12 ms after.
void BM_ShadeMesh(benchmark::State& state) {
  if (!empty_line_mesh()) return state.SkipWithError("no workspace");
  rotated.restore();
  for (auto _ : state)
    shade_mesh(MESH_ROWS, MESH_COLS, mesh_x, mesh_y, mesh_z, mesh_shade, light_dir);
}
BENCHMARK(BM_ShadeMesh)->Unit(benchmark::kMillisecond);

// Runs a stage that works in place over and over, each time on the same starting arrays.
template <typename Stage>
void repeat_from(benchmark::State& state, const Snapshot& start, Stage stage) {
  if (!empty_line_mesh()) return state.SkipWithError("no workspace");
  for (auto _ : state) {
    state.PauseTiming();
    start.restore();
    state.ResumeTiming();
    stage();
  }
}

void BM_ProjectMesh(benchmark::State& state) { repeat_from(state, rotated, project); }
BENCHMARK(BM_ProjectMesh)->Unit(benchmark::kMillisecond);

// The depth sort on the empty line's keys, its 228,479 spinner steps included. Goal: 8 ms
// or less. Before a spinner step was one screen operation: 17-18 ms on the machine the goal
// was set on, 15.4-17.6 ms on the one that met it. The root's sinking with one comparison a
// level, for a quarter fewer instructions, in place of three levels at a time: 10.1 ms
// against 8.9 ms, on a busy machine.
void BM_SortQuads(benchmark::State& state) {
  repeat_from(state, projected, [] { sort_quads(MESH_POINTS, mesh_x, order_row, order_col); });
}
BENCHMARK(BM_SortQuads)->Unit(benchmark::kMillisecond);

// The spinner steps alone that the depth sort takes, to tell them from the sort's own work
// (10.4 ms before a step was one screen operation).
void BM_SortSpinnerSteps(benchmark::State& state) {
  const int32_t passes = fixed::MESH_POINTS / 2 + fixed::MESH_POINTS - 1;
  for (auto _ : state)
    for (int32_t pass = 0; pass < passes; ++pass) spin();
}
BENCHMARK(BM_SortSpinnerSteps)->Unit(benchmark::kMillisecond);

// The library's sort of the same entries, whole entries moved, farthest first.
void BM_StdSortSameKeys(benchmark::State& state) {
  if (!empty_line_mesh()) return state.SkipWithError("no workspace");
  struct Entry {
    float key;
    int16_t row, col;
  };
  std::vector<Entry> entries(MESH_POINTS);
  for (auto _ : state) {
    state.PauseTiming();
    for (int32_t m = 0; m < MESH_POINTS; ++m)
      entries[m] = {projected.x[m], projected.row[m], projected.col[m]};
    state.ResumeTiming();
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key > b.key; });
    benchmark::DoNotOptimize(entries.data());
  }
}
BENCHMARK(BM_StdSortSameKeys)->Unit(benchmark::kMillisecond);

}  // namespace
