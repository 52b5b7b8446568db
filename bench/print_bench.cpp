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

// Goal: 50 ms of CPU or less for a plan in any format, with its solution or without. The line
// takes 5,925 attempts, about 21 ms of it on a busy machine of the goal's: text 21 ms, svg
// 22 ms, pdf (two pages) 23 ms; png at A4 300 dpi 44 to 51 ms with the solution (RGB) and 44
// to 47 ms without (grey), as the machine's load goes, which were 81 ms and 55 ms with zlib's
// encoder, whose search for matches took most of it: 1.0 G and 0.52 G instructions in a whole
// run, 0.34 G and 0.30 G now. Of the rest, the maze is 0.15 G, the drawing 0.09 G (the
// title's font found, 0.03 G, is svg's and pdf's too), the encoder 0.09 G, and the kernel's
// first touches of the page's 35 MB about 14 ms.
void BM_PrintPlan(benchmark::State& state) {
  print::PrintOptions options;
  options.seed = "00010765";
  options.solution = state.range(1) != 0;
  print_repeatedly(state, options, static_cast<print::Format>(state.range(0)));
}
BENCHMARK(BM_PrintPlan)
    ->ArgNames({"format", "solution"})
    ->Args({static_cast<int>(print::Format::text), 1})
    ->Args({static_cast<int>(print::Format::svg), 1})
    ->Args({static_cast<int>(print::Format::pdf), 1})
    ->Args({static_cast<int>(print::Format::png), 1})
    ->Args({static_cast<int>(print::Format::png), 0})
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
