// The process around the program: how long the host takes to end once the program has.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>

#include "display/display.h"
#include "run_host.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<Clock::rep> program_ended{0};

// A program that shows the graphics screen, and with it starts the two watchers, as a run
// of the maze does.
int graphics_program() {
  if (enter_graphics()) leave_graphics();
  program_ended = Clock::now().time_since_epoch().count();
  return 0;
}

// From the program's return to run_host's, on the headless screen: the main thread notices
// the end, the watchers end and the presenter gives back what it took. Goal:
// 0.5 ms or less. Before the main thread was woken at the program's end: 1-9 ms (its wait
// for host events was a sleep of 10 ms).
void BM_ProgramEndToHostReturn(benchmark::State& state) {
  host::Options options;
  options.display = host::Display::none;
  for (auto _ : state) {
    host::run_host(options, graphics_program);
    const Clock::duration after_end =
        Clock::now().time_since_epoch() - Clock::duration(program_ended.load());
    state.SetIterationTime(std::chrono::duration<double>(after_end).count());
  }
}
BENCHMARK(BM_ProgramEndToHostReturn)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
