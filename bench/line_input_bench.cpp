// A seed line from standard input of any length: read in one pass, in time linear in its length.
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "input/stdin_buffer.h"

namespace {

// Puts one line of `length` letters in an in-memory file, then times rereading it at growing
// lengths so that the library can fit the times to a linear curve.
void BM_ReadLongSeedLine(benchmark::State& state) {
  const auto length = static_cast<size_t>(state.range(0));
  const int fd = memfd_create("seed_line", MFD_CLOEXEC);
  const std::string block(1 << 20, 'a');
  // Only whole blocks of 1 MiB are written, so the line matches `length` exactly because the
  // registered sizes, 1, 4, 16 and 64 MiB, are multiples of it.
  for (size_t written = 0; written < length; written += block.size()) {
    if (write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size()))
      state.SkipWithError("write");
  }
  if (write(fd, "\n", 1) != 1) state.SkipWithError("write");
  char seed_line[256];
  for (auto _ : state) {
    // The file offset outlives an iteration; without the rewind, later ones would not start at the
    // line's beginning.
    lseek(fd, 0, SEEK_SET);
    host::input::StdinBuffer input(fd);
    input.read_line(seed_line, sizeof seed_line);
    benchmark::DoNotOptimize(seed_line);
  }
  close(fd);
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
}
BENCHMARK(BM_ReadLongSeedLine)
    ->RangeMultiplier(4)
    ->Range(1 << 20, 64 << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
