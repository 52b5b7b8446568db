// A paste at the prompt: 400 kB typed at once into the line editor, with the host's main
// thread serving the screen in rounds of 10 ms as it does beside a presenter.
// Goal: through in well under a second. Before, each 256 bytes read waited for the host's
// next round, about 16 s in all.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "input/keyboard.h"
#include "input/line_editor.h"
#include "present/present_requests.h"
#include "term/fd_io.h"
#include "text/text_screen.h"

namespace {

constexpr size_t PASTE_BYTES = 400'000;
constexpr size_t KEPT = 255;  // what the program's line buffer holds; the rest is only shown

void BM_PasteAtThePrompt(benchmark::State& state) {
  const std::string paste = std::string(PASTE_BYTES, 'q') + "\r";
  host::text::TextScreen screen(25, 80);
  for (auto _ : state) {
    int typed[2];
    if (pipe2(typed, O_CLOEXEC) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    host::input::keyboard().attach_terminal(typed[0]);
    host::input::keyboard().before_read_waits(host::present::present_now);
    std::thread terminal([&] {
      host::term::write_all(typed[1], paste);
      close(typed[1]);
    });
    host::present::PresentRequests requests;
    std::atomic<bool> done{false};
    std::thread host_rounds([&] {
      while (!done) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        requests.requested();
        requests.served();
      }
    });
    const std::string line = host::input::edit_line(host::input::keyboard(), screen, KEPT);
    done = true;
    host_rounds.join();
    terminal.join();
    close(typed[0]);
    if (line != paste.substr(0, KEPT)) state.SkipWithError("the line is not the paste's start");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * PASTE_BYTES));
}
BENCHMARK(BM_PasteAtThePrompt)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
