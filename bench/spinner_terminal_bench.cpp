// The spinner's cost on a terminal: a whole run's turns, and the bytes the terminal is sent.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "base/console.h"
#include "present/terminal_text.h"
#include "text/machine_text.h"

namespace {

// One run's turns of the spinner, with the host's refresher showing the screen beside them.
void BM_SpinnerRunOnTerminal(benchmark::State& state) {
  const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  uint64_t bytes = 0;
  for (auto _ : state) {
    host::text::set_console_output(host::text::ConsoleOutput::screen);
    host::text::machine_text_screen().reset(30, 100);
    clear_screen();
    host::present::TerminalText text(sink, host::text::machine_text_screen());
    text.refresh(host::present::TerminalText::Clock::now(), host::present::TextRefresh::at_once);
    spin_row = 7;
    spin_col = 0;
    spin_index = 0;
    std::atomic<bool> done{false};
    std::thread refresher([&] {
      while (!done) {
        text.refresh(host::present::TerminalText::Clock::now(),
                     host::present::TextRefresh::when_due);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
    const uint64_t start = text.bytes_sent();
    for (int turn = 0; turn < 230'000; ++turn) spin();
    done = true;
    refresher.join();
    text.refresh(host::present::TerminalText::Clock::now(), host::present::TextRefresh::at_once);
    bytes += text.bytes_sent() - start;
  }
  close(sink);
  state.counters["terminal_bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpinnerRunOnTerminal)->Unit(benchmark::kMillisecond);

}  // namespace
