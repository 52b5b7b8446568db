// The terminal picture: alternate screen in and out, bounded redraws while painting, resize.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "present/presenter.h"
#include "present/termpic/terminal_picture.h"

namespace host::termpic {
namespace {

using Clock = TerminalPicture::Clock;
using input::SixelLimit;
using std::chrono::milliseconds;

// A fake adapter that paints its screen from top to bottom, one line per step.
struct FakeTerminal {
  uint64_t version = 1;
  int painted_lines = 0;
  int renders = 0;
  host::term::TerminalSize size{160, 50, 0, 0};
  std::string sent;
  bool answers_read = true;            // keys and answers are read from the terminal
  std::optional<SixelLimit> reported;  // the largest sixel image the terminal reports
  milliseconds waited{0};              // waited for the report, all told

  TerminalPicture::Hooks hooks() {
    return {[this] { return version; },
            [this](uint8_t* rgb) {
              ++renders;
              for (int i = 0; i < host::present::FRAME_BYTES; ++i)
                rgb[i] = i / (vga::SCREEN_WIDTH * 3) < painted_lines ? 0x92 : 0;
            },
            [this] { return size; },
            [this](const std::string& bytes) { sent += bytes; },
            [this] { return answers_read; },
            [this](milliseconds wait) {
              waited += wait;
              return reported;
            }};
  }
  void paint_line() {
    ++painted_lines;
    ++version;
  }
};

// The picture's form on a terminal named `term` (xterm: symbols at 240 colours; foot: sixels).
PictureForm form_on(const std::string& term) {
  std::string variable = "TERM=" + term;
  char* envp[] = {variable.data(), nullptr};
  return detect_picture_form(envp);
}

TEST(TerminalPicture, EntersAndLeavesTheAlternateScreen) {
  FakeTerminal term;
  TerminalPicture picture(form_on("xterm"), term.hooks());
  const Clock::time_point t0{};
  picture.enter(t0);
  EXPECT_EQ(term.sent.rfind(ENTER_PICTURE, 0), 0u);
  EXPECT_EQ(term.renders, 1);
  // 160 x 50 with 1:2 cells: 133 x 50 cells from column 13, every row drawn.
  EXPECT_NE(term.sent.find("\x1b[1;14H"), std::string::npos);
  EXPECT_NE(term.sent.find("\x1b[50;14H"), std::string::npos);
  term.sent.clear();
  EXPECT_EQ(picture.refresh(t0 + milliseconds(1000)), milliseconds(-1));
  EXPECT_EQ(term.sent, "");  // nothing changed, nothing sent
  picture.leave();
  EXPECT_EQ(term.sent, LEAVE_PICTURE);
  EXPECT_EQ(picture.refresh(t0 + milliseconds(2000)), milliseconds(-1));
  EXPECT_EQ(term.renders, 1);
}

TEST(TerminalPicture, PaintingIsDrawnAtABoundedRateAndItsEndAtOnce) {
  FakeTerminal term;
  TerminalPicture picture(form_on("xterm"), term.hooks());
  Clock::time_point now{};
  picture.enter(now);
  // Painting: one line a millisecond for 480 ms, with the host looking every millisecond.
  for (int line = 0; line < vga::SCREEN_HEIGHT; ++line) {
    term.paint_line();
    now += milliseconds(1);
    picture.refresh(now);
  }
  EXPECT_LE(term.renders, 1 + 480 / 250 + 1);
  // Painting is over: the rest is due within the interval, and then drawn.
  const milliseconds wait = picture.refresh(now);
  ASSERT_GT(wait.count(), 0);
  EXPECT_LE(wait, REDRAW_INTERVAL);
  const int renders = term.renders;
  now += wait;
  EXPECT_EQ(picture.refresh(now), milliseconds(-1));
  EXPECT_EQ(term.renders, renders + 1);
  EXPECT_NE(term.sent.find("\x1b[50;14H"), term.sent.rfind("\x1b[50;14H"));  // last row redrawn
  // A few full frames of the finished picture, not one per line painted.
  FakeTerminal finished = term;
  finished.sent.clear();
  TerminalPicture(form_on("xterm"), finished.hooks()).enter(now);
  EXPECT_LT(term.sent.size(), 4 * finished.sent.size());
}

TEST(TerminalPicture, ResizedTerminalIsDrawnAtItsNewSize) {
  FakeTerminal term;
  TerminalPicture picture(form_on("xterm"), term.hooks());
  const Clock::time_point t0{};
  picture.enter(t0);
  term.sent.clear();
  term.size = {80, 24, 0, 0};
  EXPECT_EQ(picture.refresh(t0 + milliseconds(1)), milliseconds(-1));
  EXPECT_EQ(term.renders, 2);
  // 64 x 24 cells from column 8: rows 1..24 and no row 25.
  EXPECT_EQ(term.sent.rfind("\x1b[0m\x1b[2J", 0), 0u);
  EXPECT_NE(term.sent.find("\x1b[1;9H"), std::string::npos);
  EXPECT_NE(term.sent.find("\x1b[24;9H"), std::string::npos);
  EXPECT_EQ(term.sent.find("\x1b[25;9H"), std::string::npos);
}

// The sixel image's size, from its raster attributes ("1;1;width;height).
std::pair<int, int> image_size(const std::string& sent) {
  const size_t raster = sent.find("q\"1;1;");
  if (raster == std::string::npos) return {0, 0};
  int width = 0, height = 0;
  EXPECT_EQ(std::sscanf(sent.c_str() + raster + 6, "%d;%d", &width, &height), 2);
  return {width, height};
}

TEST(TerminalPicture, SixelsKeepWithinTheLargestImageTheTerminalReports) {
  struct Case {
    const char* name;
    std::optional<SixelLimit> reported;
    std::pair<int, int> size;  // the box is 1310 x 980: 131 x 49 cells of 10 x 20 pixels
  };
  const Case cases[] = {
      {"reported_smaller", SixelLimit{400, 300}, {400, 299}},
      {"reported_larger", SixelLimit{4096, 4096}, {1310, 980}},
      {"no_report", std::nullopt, {1000, 748}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeTerminal term;
    term.size = {131, 50, 1310, 1000};
    term.reported = c.reported;
    TerminalPicture picture(form_on("foot"), term.hooks());
    picture.enter(Clock::time_point{});
    // Asked once, as the picture is entered, and waited for briefly.
    EXPECT_EQ(term.sent.rfind(std::string(ENTER_PICTURE) + SIXEL_LIMIT_QUESTION, 0), 0u);
    EXPECT_EQ(term.waited, SIXEL_LIMIT_WAIT);
    EXPECT_EQ(image_size(term.sent), c.size);
    picture.leave();
    term.sent.clear();
    picture.enter(Clock::time_point{});
    EXPECT_EQ(term.sent.find(SIXEL_LIMIT_QUESTION), std::string::npos);
    EXPECT_EQ(term.waited, SIXEL_LIMIT_WAIT);
  }
}

TEST(TerminalPicture, ALateReportIsTakenAtTheNextFit) {
  FakeTerminal term;
  term.size = {131, 50, 1310, 1000};
  TerminalPicture picture(form_on("foot"), term.hooks());
  picture.enter(Clock::time_point{});
  EXPECT_EQ(image_size(term.sent), std::make_pair(1000, 748));
  term.reported = SixelLimit{400, 300};
  term.sent.clear();
  term.size = {131, 49, 1310, 980};
  picture.refresh(Clock::time_point{} + milliseconds(1));
  EXPECT_EQ(image_size(term.sent), std::make_pair(400, 300));
}

TEST(TerminalPicture, NoQuestionWhoseAnswerNobodyReads) {
  FakeTerminal term;
  term.size = {131, 50, 1310, 1000};
  term.answers_read = false;
  term.reported = SixelLimit{400, 300};
  TerminalPicture picture(form_on("foot"), term.hooks());
  picture.enter(Clock::time_point{});
  EXPECT_EQ(term.sent.find(SIXEL_LIMIT_QUESTION), std::string::npos);
  EXPECT_EQ(term.waited, milliseconds(0));
  EXPECT_EQ(image_size(term.sent), std::make_pair(1000, 748));
}

TEST(TerminalPicture, SymbolsNeverAsk) {
  FakeTerminal term;
  term.reported = SixelLimit{400, 300};
  TerminalPicture picture(form_on("xterm"), term.hooks());
  picture.enter(Clock::time_point{});
  EXPECT_EQ(term.sent.find(SIXEL_LIMIT_QUESTION), std::string::npos);
  EXPECT_EQ(term.waited, milliseconds(0));
}

}  // namespace
}  // namespace host::termpic
