// The terminal picture: one draw in block symbols, and the bytes of a kitty picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "picture_on_screen.h"
#include "present/presenter.h"
#include "present/termpic/terminal_picture.h"
#include "vga/picture.h"

namespace {

using host::termpic::TerminalPicture;

// The empty line's picture as the adapter shows it, in RGB: the relief, then with the
// solution walls.
struct Frames {
  std::vector<uint8_t> relief, solution;
};

const Frames& painted_frames() {
  static const Frames frames = [] {
    Frames made{std::vector<uint8_t>(host::present::FRAME_BYTES),
                std::vector<uint8_t>(host::present::FRAME_BYTES)};
    picture_on_screen().paint(0);
    host::render_screen_rgb(made.relief.data());
    picture_on_screen().paint(1);
    host::render_screen_rgb(made.solution.data());
    return made;
  }();
  return frames;
}

host::termpic::PictureForm form_of(std::string term) {
  char* envp[] = {term.data(), nullptr};
  return host::termpic::detect_picture_form(envp);
}

// A terminal of `size` that is shown `frame`, whose version moves with every call of `show`.
struct FakeTerminal {
  const std::vector<uint8_t>* frame = nullptr;
  uint64_t version = 0;
  uint64_t bytes = 0;

  void show(const std::vector<uint8_t>& next) {
    frame = &next;
    ++version;
  }
  TerminalPicture::Hooks hooks(host::term::TerminalSize size) {
    return {[this] { return version; },
            [this](uint8_t* rgb) { std::copy(frame->begin(), frame->end(), rgb); },
            [size] { return size; },
            [this](const std::string& out) { bytes += out.size(); },
            [] { return false; },
            [](std::chrono::milliseconds) { return std::nullopt; }};
  }
};

// The picture at 160 x 50 cells in block symbols of 240 colours (the form inside tmux).
TerminalPicture symbols_picture(FakeTerminal& terminal) {
  return TerminalPicture(form_of("TERM=xterm-256color"), terminal.hooks({160, 50, 0, 0}));
}

// Entering the picture on the black screen of a graphics mode just set: the canvas made and
// the first frame drawn. Goal: 20 M instructions or less for making the canvas (callgrind's
// --toggle-collect on SymbolCells::SymbolCells, one iteration). Before, when the canvas
// printed was drawn with a map of spaces, which had chafa sort every cell's pixels: 183.5 M;
// drawn with no symbols from one pixel in chafa's own form: 19.7 M.
void BM_TerminalPictureEnterSymbols(benchmark::State& state) {
  const std::vector<uint8_t> black(host::present::FRAME_BYTES, 0);
  for (auto _ : state) {
    FakeTerminal terminal;
    terminal.show(black);
    TerminalPicture shown = symbols_picture(terminal);
    shown.enter(TerminalPicture::Clock::now());
  }
}
BENCHMARK(BM_TerminalPictureEnterSymbols)->Unit(benchmark::kMillisecond);

// One draw of the finished picture over the black screen just entered: the frame rendered,
// drawn by chafa and compared row by row with the last. Goal: 10 ms or less. Before the
// frame was drawn at the canvas's own size, each distinct cell chosen once: ~33 ms where the
// goal was set, 15.8 ms on the machine of the change.
void BM_TerminalPictureDrawSymbols(benchmark::State& state) {
  const std::vector<uint8_t>& picture = painted_frames().relief;
  const std::vector<uint8_t> black(host::present::FRAME_BYTES, 0);
  for (auto _ : state) {
    state.PauseTiming();
    FakeTerminal terminal;
    terminal.show(black);
    TerminalPicture shown = symbols_picture(terminal);
    const auto now = TerminalPicture::Clock::now();
    shown.enter(now);
    terminal.show(picture);
    state.ResumeTiming();
    shown.refresh(now + host::termpic::REDRAW_INTERVAL);
  }
}
BENCHMARK(BM_TerminalPictureDrawSymbols)->Unit(benchmark::kMillisecond);

// Redraws as the solution is shown and the picture changes back, over and over.
void BM_TerminalPictureRedrawSymbols(benchmark::State& state) {
  const Frames& frames = painted_frames();
  FakeTerminal terminal;
  terminal.show(frames.relief);
  TerminalPicture shown = symbols_picture(terminal);
  auto now = TerminalPicture::Clock::now();
  shown.enter(now);
  bool solution = false;
  for (auto _ : state) {
    solution = !solution;
    terminal.show(solution ? frames.solution : frames.relief);
    now += host::termpic::REDRAW_INTERVAL;
    shown.refresh(now);
  }
}
BENCHMARK(BM_TerminalPictureRedrawSymbols)->Unit(benchmark::kMillisecond);

// What a terminal of `size` whose TERM is `term` is sent as the graphics mode is entered on
// a black screen and `picture` is then drawn: the bytes from the seed line's Enter to the
// complete picture, but for the few of the text screen.
void count_picture_bytes(benchmark::State& state, const char* term, host::term::TerminalSize size,
                         const std::vector<uint8_t>& picture) {
  const std::vector<uint8_t> black(host::present::FRAME_BYTES, 0);
  uint64_t bytes = 0;
  for (auto _ : state) {
    FakeTerminal terminal;
    terminal.show(black);
    TerminalPicture shown(form_of(term), terminal.hooks(size));
    const auto now = TerminalPicture::Clock::now();
    shown.enter(now);
    terminal.show(picture);
    shown.refresh(now + host::termpic::REDRAW_INTERVAL);
    bytes += terminal.bytes;
  }
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

// A kitty terminal of 100 x 35 cells. Goal: 100 kB or less. Before the images were
// compressed: 3.28 MB.
void BM_KittyPictureBytes(benchmark::State& state) {
  count_picture_bytes(state, "TERM=xterm-kitty", {100, 35, 0, 0}, painted_frames().relief);
}
BENCHMARK(BM_KittyPictureBytes)->Unit(benchmark::kMillisecond);

// The "abc" line's finished picture in RGB, made after the empty line's frames so that these
// are drawn on the screen as before.
const std::vector<uint8_t>& abc_frame() {
  static const std::vector<uint8_t> frame = [] {
    painted_frames();
    std::vector<uint8_t> rgb(host::present::FRAME_BYTES);
    RealPicture abc("abc");
    abc.paint(0);
    host::render_screen_rgb(rgb.data());
    return rgb;
  }();
  return frame;
}

// A sixel terminal of 160 x 50 cells, the "abc" picture. Goal: 150 kB or less, and 40 M
// instructions for the draw of the finished picture (callgrind's --toggle-collect on
// TerminalPicture::refresh, over one iteration). Before, when chafa quantised the screen's
// 16 colours as if it had millions: 700 kB and 711 M instructions; with the screen's own
// colours as registers, run-length encoded: 48.8 kB and 26.4 M instructions, the image
// 1000 x 748 pixels (the box, 1310 x 980, within xterm's default 1000 x 1000, since this
// terminal's answers are read by nobody and it is not asked for its largest image).
void BM_SixelPictureBytes(benchmark::State& state) {
  count_picture_bytes(state, "TERM=foot", {160, 50, 0, 0}, abc_frame());
}
BENCHMARK(BM_SixelPictureBytes)->Unit(benchmark::kMillisecond);

}  // namespace
