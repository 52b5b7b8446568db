// The painter and the pixel writer on the emulated adapter, beside a plain locked byte store.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <vector>

#include "display/display.h"
#include "picture_on_screen.h"
#include "present/screenshot.h"
#include "vga/adapter.h"
#include "vga/picture.h"

namespace {

void per_pixel(benchmark::State& state, uint64_t pixels) {
  state.counters["pixels"] = static_cast<double>(pixels) / static_cast<double>(state.iterations());
  state.counters["time_per_pixel"] = benchmark::Counter(
      static_cast<double>(pixels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Paints over and over, with or without the solution; every pixel written is counted.
void paint_repeatedly(benchmark::State& state, int16_t show_solution) {
  RealPicture& picture = picture_on_screen();
  const uint64_t start = host::vga::adapter().version();
  for (auto _ : state) picture.paint(show_solution);
  per_pixel(state, host::vga::adapter().version() - start);
}

// The whole picture, as the driver paints it first: 645,413 pixels. Goal: 15 ms or less.
// Before the inline bus and the lock word: 47-60 ms where the goal was set, 33.7 ms (52 ns
// a pixel) on the machine of the change. Before the scan fill skipped each quad's top line
// and the lock's services were inline: 10.2 ms there, 9.1 ms after.
void BM_PaintPicture(benchmark::State& state) { paint_repeatedly(state, 0); }
BENCHMARK(BM_PaintPicture)->Unit(benchmark::kMillisecond);

// The solution pass over the finished picture.
void BM_PaintSolution(benchmark::State& state) { paint_repeatedly(state, 1); }
BENCHMARK(BM_PaintSolution)->Unit(benchmark::kMillisecond);

// put_pixel alone over the whole screen, line by line: lock, eight port writes, latch read,
// write, unlock per pixel. Goal: no slower than BM_LockedByteStoreScreen in the same run.
// Before the inline bus and the lock word: 8-12 times slower where the goal was set, 4.0
// times (44 ns against 11 ns) on the machine of the change. Before the register files and
// the inline lock services: 0.83 times (8.5 ns against 10.4 ns) there, 0.72 times after
// (7.4 ns against 10.2 ns).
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

// The empty line's picture written as a PNG file, as --screenshot writes it, into a folder
// of its own; its size in bytes beside the time. With libpng's defaults, before the Up
// filter and run-length matching: about 5 ms where that was first measured, 2.75 ms and
// 11,154 bytes on the machine of the change.
void BM_WriteScreenshot(benchmark::State& state) {
  picture_on_screen().paint(0);
  const std::vector<uint8_t> indices = host::vga::index_picture(host::vga::adapter());
  const host::present::ScreenPalette palette = host::vga::shown_palette(host::vga::adapter());
  char folder[] = "/tmp/maze_bench_XXXXXX";
  if (mkdtemp(folder) == nullptr) return state.SkipWithError("no temporary folder");
  const std::string path = std::string(folder) + "/shot.png";
  std::string why;
  for (auto _ : state) {
    if (!host::present::write_screenshot(path, indices, palette, "", why)) {
      state.SkipWithError(why.c_str());
      break;
    }
  }
  std::error_code missing;
  const auto bytes = std::filesystem::file_size(path, missing);
  if (!missing) state.counters["bytes"] = static_cast<double>(bytes);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteScreenshot)->Unit(benchmark::kMillisecond);

}  // namespace
