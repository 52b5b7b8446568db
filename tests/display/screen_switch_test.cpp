// Screen switches and pop-ups while the picture is shown: the watchers save and redraw it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "display/graphics_state.h"
#include "graphics_fixture.h"
#include "kernel/session.h"
#include "os/vio.h"
#include "os/vio_graphics.h"
#include "support/real_picture.h"

namespace {

using namespace std::chrono_literals;

// What another session leaves on the adapter: its own palette among the rest.
bool another_session_shown() { return host::vga::adapter().palette().colour_register(0) == 15; }

uint64_t version() { return host::vga::adapter().version(); }

// Switches away once the adapter has taken `writes` more writes (or the painter is done),
// checks that the painter is held off while the screen is away, and gives it back.
void switch_after(uint64_t writes, const std::atomic<bool>& painter_done) {
  const uint64_t start = version();
  while (version() - start < writes && !painter_done) std::this_thread::yield();
  host::kernel::session_switch_away();
  EXPECT_TRUE(another_session_shown());
  const uint64_t away = version();
  std::this_thread::sleep_for(2ms);
  EXPECT_EQ(version(), away) << "a pixel was written while the screen was away";
  host::kernel::session_give_back();
  EXPECT_FALSE(another_session_shown());
}

class ScreenSwitch : public GraphicsScreen {
 protected:
  static void SetUpTestSuite() {
    picture_ = new RealPicture("abc");
    host::present::HeadlessPresenter presenter;
    host::kernel::set_graphics_mode_observer(&presenter);
    ASSERT_TRUE(enter_graphics());
    picture_->paint(0);
    plain_ = new std::vector<uint8_t>(screen_indices());
    picture_->paint(1);
    solution_ = new std::vector<uint8_t>(screen_indices());
    leave_graphics();
    host::kernel::set_graphics_mode_observer(nullptr);
  }
  static void TearDownTestSuite() {
    delete picture_;
    delete plain_;
    delete solution_;
  }

  static RealPicture* picture_;
  static std::vector<uint8_t>* plain_;
  static std::vector<uint8_t>* solution_;
};

RealPicture* ScreenSwitch::picture_;
std::vector<uint8_t>* ScreenSwitch::plain_;
std::vector<uint8_t>* ScreenSwitch::solution_;

TEST_F(ScreenSwitch, SwitchesDuringPaintingGiveTheUninterruptedPicture) {
  std::atomic<bool> done{false};
  std::thread painter([&] {
    picture_->paint(0);
    done = true;
  });
  for (uint64_t writes : {1ull, 5000ull, 60000ull, 200000ull, 200000ull})
    switch_after(writes, done);
  painter.join();
  EXPECT_TRUE(screen_indices() == *plain_);
}

TEST_F(ScreenSwitch, RedWallsComeBackAfterASwitchFollowingTheSolution) {
  picture_->paint(0);
  picture_->paint(1);
  const std::atomic<bool> done{true};
  switch_after(0, done);
  switch_after(0, done);
  EXPECT_TRUE(screen_indices() == *solution_);
  const host::vga::Adapter& adapter = host::vga::adapter();
  EXPECT_EQ(adapter.colours().get(adapter.palette().colour_register(SOLUTION_COLOUR)),
            (host::vga::Colour{60, 0, 0}));
  EXPECT_EQ(adapter.colours().get(adapter.palette().colour_register(14)),
            (host::vga::Colour{56, 56, 56}));
}

TEST_F(ScreenSwitch, SwitchesDuringTheSolutionPassGiveTheUninterruptedPicture) {
  picture_->paint(0);
  std::atomic<bool> done{false};
  std::thread painter([&] {
    picture_->paint(1);
    done = true;
  });
  for (uint64_t writes : {1ull, 3000ull}) switch_after(writes, done);
  painter.join();
  EXPECT_TRUE(screen_indices() == *solution_);
}

// The colour index of pixel (x, y) in the planes the program saved.
int saved_index(int x, int y) {
  int index = 0;
  for (int p = 0; p < 4; ++p) {
    if (plane_save[p][y * 80 + x / 8] & (0x80 >> (x % 8))) index |= 1 << p;
  }
  return index;
}

// A switch that lands between two given pixels: the first is in the saved planes and comes
// back with the redraw, the second waits until the screen is back and then joins it (in the
// same byte, a stale latch or a byte of the other session's picture would show).
TEST_F(GraphicsScreen, ASwitchBetweenTwoPixelsKeepsTheFirstAndWritesTheSecondOnceBack) {
  struct Pixel {
    int16_t x, y, colour;
  };
  const struct {
    Pixel first, second;
  } cases[] = {
      {{100, 50, 9}, {101, 50, 6}},  // one byte
      {{7, 10, 15}, {8, 10, 5}},     // neighbours in two bytes
      {{639, 479, 3}, {0, 0, 12}},   // the last byte, then the first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.first.x << ", " << c.first.y << ") then ("
                                    << c.second.x << ", " << c.second.y << ")");
    std::atomic<bool> first_written{false}, go_on{false}, second_written{false};
    std::thread painter([&] {
      put_pixel(c.first.x, c.first.y, c.first.colour);
      first_written = true;
      while (!go_on) std::this_thread::yield();
      put_pixel(c.second.x, c.second.y, c.second.colour);
      second_written = true;
    });
    while (!first_written) std::this_thread::yield();
    host::kernel::session_switch_away();
    EXPECT_EQ(saved_index(c.first.x, c.first.y), c.first.colour);
    EXPECT_EQ(saved_index(c.second.x, c.second.y), 0);
    const uint64_t away = version();
    go_on = true;
    std::this_thread::sleep_for(5ms);
    EXPECT_FALSE(second_written) << "the second pixel did not wait for the screen";
    EXPECT_EQ(version(), away);
    host::kernel::session_give_back();
    painter.join();

    std::vector<uint8_t> expected(640 * 480, 0);
    expected[c.first.y * 640 + c.first.x] = static_cast<uint8_t>(c.first.colour);
    expected[c.second.y * 640 + c.second.x] = static_cast<uint8_t>(c.second.colour);
    EXPECT_TRUE(screen_indices() == expected);
    put_pixel(c.first.x, c.first.y, 0);
    put_pixel(c.second.x, c.second.y, 0);
  }
}

TEST_F(GraphicsScreen, APopUpSetsTheGraphicsModeAgainWithoutPaletteOrPicture) {
  for (int16_t x = 0; x < 100; ++x) put_pixel(x, 10, 14);
  host::kernel::session_pop_up();
  VIOMODEINFO mode{};
  mode.length = sizeof mode;
  VioGetMode(&mode, 0);
  EXPECT_EQ(mode.type, 3);
  EXPECT_EQ(mode.h_res, 640);
  EXPECT_EQ(mode.v_res, 480);
  const host::vga::Adapter& adapter = host::vga::adapter();
  EXPECT_FALSE(another_session_shown());
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(adapter.colours().get(i), host::vga::DEFAULT_COLOURS[i]) << i;
  for (uint8_t index : screen_indices()) ASSERT_EQ(index, 0);
  put_pixel(5, 5, 14);
  EXPECT_EQ(adapter.pixel_index(5, 5), 14);
}

// The graphics screen as the program leaves the mode: what a screenshot takes.
class ScreenAtLeaving : public host::kernel::GraphicsModeObserver {
 public:
  bool can_show() override { return true; }
  void graphics_mode_changed(bool graphics) override {
    if (!graphics) screen = screen_indices();
  }
  std::vector<uint8_t> screen;
};

// The last key comes while the screen is away (a key in the terminal, or the window closed
// while minimised): the program waits for the screen to leave the mode, and the switch back
// that ends its wait must still bring its picture back, however soon it comes.
TEST(ScreenSwitchWhileLeaving, TheProgramsPictureIsBackWhenTheTextModeComes) {
  for (const auto delay : {0ms, 1ms, 20ms}) {
    ScreenAtLeaving observer;
    host::kernel::set_graphics_mode_observer(&observer);
    ASSERT_TRUE(enter_graphics());
    for (int16_t x = 0; x < 640; ++x)
      put_pixel(x, static_cast<int16_t>(x % 480), static_cast<uint8_t>(x % 15));
    const std::vector<uint8_t> painted = screen_indices();
    host::kernel::session_switch_away();
    std::thread leaving(leave_graphics);
    std::this_thread::sleep_for(delay);
    host::kernel::session_give_back();
    leaving.join();
    EXPECT_TRUE(observer.screen == painted) << "given back after " << delay.count() << " ms";
    host::kernel::set_graphics_mode_observer(nullptr);
    host::kernel::end_session();
  }
}

TEST(ScreenSwitchAfterLeaving, NoWatcherActsOnceTheGraphicsModeIsLeft) {
  host::present::HeadlessPresenter presenter;
  host::kernel::set_graphics_mode_observer(&presenter);
  ASSERT_TRUE(enter_graphics());
  put_pixel(1, 1, 9);
  leave_graphics();
  const uint64_t before = version();
  host::kernel::session_switch_away();
  host::kernel::session_give_back();
  host::kernel::session_pop_up();
  // Only the other session wrote: no redraw, no mode set, and the text mode stays.
  EXPECT_TRUE(another_session_shown());
  EXPECT_FALSE(host::kernel::graphics_mode_on());
  EXPECT_GT(version(), before);
}

}  // namespace
