// maze-print's cost, the maze included: a plan of the slowest line known in each format, and
// the relief at print resolution.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "print/print.h"

namespace {

void print_repeatedly(benchmark::State& state, const print::PrintOptions& options,
                      print::Format format) {
  for (auto _ : state) {
    FILE* out = std::tmpfile();
    std::string why;
    const bool written = out != nullptr && print::print_maze(options, format, out, why);
    if (out != nullptr) std::fclose(out);
    if (!written) return state.SkipWithError(why.c_str());
  }
}

// Goal: 50 ms of CPU or less for a plan in any format, with its solution. The line takes
// 5,925 attempts, about 33 ms of it on the machine the goal was set on: text 35 ms, svg 36 ms,
// pdf (two pages) 38 ms; png at A4 300 dpi 101 ms, over the goal: 26 MB of pixels to draw
// and encode (85 ms for a whole run without the solution, whose greys take a third of the
// bytes).
void BM_PrintPlan(benchmark::State& state) {
  print::PrintOptions options;
  options.seed = "00010765";
  options.solution = true;
  print_repeatedly(state, options, static_cast<print::Format>(state.range(0)));
}
BENCHMARK(BM_PrintPlan)
    ->ArgName("format")
    ->Arg(static_cast<int>(print::Format::text))
    ->Arg(static_cast<int>(print::Format::svg))
    ->Arg(static_cast<int>(print::Format::pdf))
    ->Arg(static_cast<int>(print::Format::png))
    ->Unit(benchmark::kMillisecond);

// Goal: 1 s or less for the relief with its solution at 2560 x 1920 (0.74 s, likewise).
void BM_PrintRelief(benchmark::State& state) {
  print::PrintOptions options;
  options.seed = "abc";
  options.relief = true;
  options.solution = true;
  print_repeatedly(state, options, print::Format::png);
}
BENCHMARK(BM_PrintRelief)->Unit(benchmark::kMillisecond);

}  // namespace
