// The painter and the pixel writer on the emulated adapter, beside a plain locked byte store.
#include <benchmark/benchmark.h>

#include <mutex>
#include <vector>

#include "base/arrays.h"
#include "base/sizes.h"
#include "display/display.h"
#include "maze/maze.h"
#include "maze/stages.h"
#include "os/graphics_mode.h"
#include "present/presenter_choice.h"
#include "surface/surface.h"
#include "vga/adapter.h"

namespace {

constexpr int16_t ROWS = 320, COLS = 476;
constexpr int32_t POINTS = ROWS * COLS;

// The empty line's picture, sorted and ready to paint, in storage of its own that lives as
// long as the process (the height function reads the program's wall_map).
struct Picture {
  std::vector<std::vector<char>> maze_rows = std::vector<std::vector<char>>(53, std::vector<char>(79));
  std::vector<std::vector<char>> wall_rows = std::vector<std::vector<char>>(318, std::vector<char>(474));
  std::vector<char*> maze_table, wall_table;
  carve_entry stack[238];
  std::vector<float> x = std::vector<float>(POINTS), y = x, z = x;
  std::vector<int16_t> row = std::vector<int16_t>(POINTS), col = row;
  std::vector<uint8_t> shade = std::vector<uint8_t>(POINTS), tag = shade;
  double x_max, y_min, y_max, z_min, z_max;
  double light[3] = {1.5, -1.0, 2.6};

  Picture() {
    compute_sizes();
    for (auto& r : maze_rows) maze_table.push_back(r.data());
    for (auto& r : wall_rows) wall_table.push_back(r.data());
    int16_t digits[8];
    parse_seed("", digits);
    make_maze(digits, maze_table.data(), wall_table.data(), 78, 52, stack, 473, 317, 238, 19, 13);
    maze_grid = maze_table.data();
    wall_map = wall_table.data();
    build_mesh(-1.0, 318.0, -1.0, 474.0, ROWS, COLS, 0.0, 30.0, x.data(), y.data(), z.data(),
               x_max, y_min, y_max, z_min, z_max, light, row.data(), col.data(), tag.data());
    shade_mesh(ROWS, COLS, x.data(), y.data(), z.data(), shade.data(), light);
    project_mesh(ROWS, COLS, x.data(), y.data(), z.data(), x_max, y_min, y_max, z_min, z_max);
    sort_quads(POINTS, x.data(), row.data(), col.data());
  }

  void paint(int16_t show_solution) {
    paint_quads(ROWS, row.data(), COLS, col.data(), POINTS, y.data(), z.data(), y_min, y_max,
                z_min, z_max, shade.data(), tag.data(), show_solution);
  }
};

// The graphics mode, entered once on the headless screen, and the picture.
Picture& picture_on_screen() {
  static Picture* const picture = [] {
    static host::HeadlessPresenter presenter;
    host::set_graphics_mode_observer(&presenter);
    enter_graphics();
    return new Picture;
  }();
  return *picture;
}

void per_pixel(benchmark::State& state, uint64_t pixels) {
  state.counters["pixels"] = static_cast<double>(pixels) / static_cast<double>(state.iterations());
  state.counters["time_per_pixel"] =
      benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Paints over and over, with or without the solution; every pixel written is counted.
void paint_repeatedly(benchmark::State& state, int16_t show_solution) {
  Picture& picture = picture_on_screen();
  const uint64_t start = host::vga::adapter().version();
  for (auto _ : state) picture.paint(show_solution);
  per_pixel(state, host::vga::adapter().version() - start);
}

// The whole picture, as the driver paints it first: 645,413 pixels. Goal: 15 ms or less.
// Before the inline bus and the lock word: 47-60 ms where the goal was set, 33.7 ms (52 ns
// a pixel) on the machine of the change.
void BM_PaintPicture(benchmark::State& state) { paint_repeatedly(state, 0); }
BENCHMARK(BM_PaintPicture)->Unit(benchmark::kMillisecond);

// The solution pass over the finished picture.
void BM_PaintSolution(benchmark::State& state) { paint_repeatedly(state, 1); }
BENCHMARK(BM_PaintSolution)->Unit(benchmark::kMillisecond);

// put_pixel alone over the whole screen, line by line: lock, eight port writes, latch read,
// write, unlock per pixel. Goal: no slower than BM_LockedByteStoreScreen in the same run.
// Before the inline bus and the lock word: 8-12 times slower where the goal was set, 4.0
// times (44 ns against 11 ns) on the machine of the change.
void BM_PutPixelScreen(benchmark::State& state) {
  picture_on_screen();
  uint64_t pixels = 0;
  for (auto _ : state) {
    for (int16_t y = 0; y < 480; ++y) {
      for (int16_t x = 0; x < 640; ++x) put_pixel(x, y, static_cast<int16_t>((x ^ y) & 15));
    }
    pixels += 640 * 480;
  }
  per_pixel(state, pixels);
}
BENCHMARK(BM_PutPixelScreen)->Unit(benchmark::kMillisecond);

// The same pixels as a plain locked store into a byte array: a lock, one byte, an unlock.
void BM_LockedByteStoreScreen(benchmark::State& state) {
  std::vector<uint8_t> screen(640 * 480);
  std::mutex lock;
  uint64_t pixels = 0;
  for (auto _ : state) {
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        std::lock_guard held(lock);
        screen[y * 640 + x] = static_cast<uint8_t>((x ^ y) & 15);
      }
    }
    benchmark::DoNotOptimize(screen.data());
    pixels += 640 * 480;
  }
  per_pixel(state, pixels);
}
BENCHMARK(BM_LockedByteStoreScreen)->Unit(benchmark::kMillisecond);

}  // namespace
