// The window presenter on SDL's off-screen video: its window, pixels, keys and session switches.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "present/display_lost.h"
#include "present/window/window_presenter.h"

namespace {

using host::SCREEN_HEIGHT;
using host::SCREEN_WIDTH;
using host::window::WindowPresenter;

// A machine whose picture is a pattern that changes with its version, and that records
// every key and session switch the window hands it.
struct FakeMachine {
  // The counters and flags are atomic and the remaining fields sit behind the mutex, so the
  // machine's callbacks may run on another thread while a test reads them.
  std::atomic<uint64_t> version{1};
  std::atomic<int> renders{0};
  std::atomic<int> version_reads{0};
  std::mutex mutex;
  std::vector<std::pair<int, int>> keys;
  std::string switches;
  std::optional<std::string> seed;
  std::atomic<bool> window_open{false};

  // The picture is a pure function of position, channel and version, modulo 256, so a test can
  // work out any pixel without storing a frame. Pixel (10, 2), channel 1, version 1 gives 70 + 26
  // + 85 + 31 = 212. One more version adds 31 to each component, so a stale picture is wrong in
  // every pixel; a shift by one column or row changes the values by 7 or 13.
  static uint8_t component(int x, int y, int c, uint64_t v) {
    return static_cast<uint8_t>(x * 7 + y * 13 + c * 85 + v * 31);
  }

  // The callbacks are matched to the members of Machine by position, so their order here matters.
  // Most capture this: the fake must stay where it is and outlive the presenter that holds them.
  host::window::Machine machine() {
    return {[this](uint8_t* rgb) {
              ++renders;
              // Read once per picture, so that a version change during the loops cannot mix two
              // patterns in one frame.
              const uint64_t v = version.load();
              for (int y = 0; y < SCREEN_HEIGHT; ++y) {
                for (int x = 0; x < SCREEN_WIDTH; ++x) {
                  for (int c = 0; c < 3; ++c) *rgb++ = component(x, y, c, v);
                }
              }
            },
            [this] {
              ++version_reads;
              return version.load();
            },
            [this](uint8_t c, uint8_t s) {
              std::lock_guard lock(mutex);
              keys.emplace_back(c, s);
            },
            [this](bool open) { window_open = open; },
            [this] {
              std::lock_guard lock(mutex);
              // The letters are appended, so the string keeps the order of the switches as well as
              // their number: "ab" is one switch away followed by one return.
              switches += 'a';
            },
            [this] {
              std::lock_guard lock(mutex);
              switches += 'b';
            },
            [](const std::string& why) { host::display_lost(why); },
            [this] {
              std::lock_guard lock(mutex);
              return seed;
            }};
  }
  void read_seed(const std::string& line) {
    std::lock_guard lock(mutex);
    seed = line;
  }
  std::vector<std::pair<int, int>> read_keys() {
    std::lock_guard lock(mutex);
    return keys;
  }
  std::string read_switches() {
    std::lock_guard lock(mutex);
    return switches;
  }
};

class WindowPresenterTest : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so no test meets a null presenter.
  void SetUp() override {
    ASSERT_TRUE(host::window::start_video("offscreen", [](const std::string& why) { host::display_lost(why); })) << SDL_GetError();
    presenter = std::make_unique<WindowPresenter>(fake.machine(), "");
  }

  // Answers null when no window came up, so callers assert on the result before they use the
  // window.
  SDL_Window* open() {
    presenter->graphics_mode_changed(true);
    presenter->pump(0);
    return presenter->window();
  }

  // Only queues the event for a later pump; the real window does not change its state. A window
  // must be open, because the event carries its ID.
  void push_window_event(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = SDL_GetWindowID(presenter->window());
    SDL_PushEvent(&event);
  }

  // Queues a key press and, for a key that types something, the text event after it, in the order
  // SDL delivers them. Pass null for text when the key types no character.
  void push_key(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod, const char* text) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(presenter->window());
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
    if (text != nullptr) {
      SDL_Event typed{};
      typed.type = SDL_TEXTINPUT;
      typed.text.windowID = event.key.windowID;
      SDL_strlcpy(typed.text.text, text, sizeof typed.text.text);
      SDL_PushEvent(&typed);
    }
  }

  // Every pixel of the window shows the picture at `factor` from (left, top), black elsewhere.
  void expect_window_shows(int factor, int left, int top) {
    // Fetched anew for each check, since SDL invalidates a window's surface when the window is
    // resized.
    SDL_Surface* shown = SDL_GetWindowSurface(presenter->window());
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(SDL_LockSurface(shown), 0);
    // The expected pattern uses the version as it is now, so a test must pump between raising the
    // version and calling this.
    const uint64_t v = fake.version.load();
    int wrong = 0;
    for (int y = 0; y < shown->h; ++y) {
      // Rows are stepped by pitch, which may be larger than the width times the bytes per pixel.
      const auto* row = static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch;
      for (int x = 0; x < shown->w; ++x) {
        uint32_t pixel = 0;
        SDL_memcpy(&pixel, row + x * shown->format->BytesPerPixel, shown->format->BytesPerPixel);
        uint8_t r, g, b;
        SDL_GetRGB(pixel, shown->format, &r, &g, &b);
        // Division truncates toward zero: with left 10 and factor 2, x = 9 gives px 0, just as x =
        // 10 does. That is why the test for inside also compares x and y with the corner itself.
        const int px = (x - left) / factor, py = (y - top) / factor;
        const bool inside = x >= left && y >= top && px < SCREEN_WIDTH && py < SCREEN_HEIGHT;
        const uint8_t want[3] = {inside ? FakeMachine::component(px, py, 0, v) : uint8_t{0},
                                 inside ? FakeMachine::component(px, py, 1, v) : uint8_t{0},
                                 inside ? FakeMachine::component(px, py, 2, v) : uint8_t{0}};
        // Counted here and reported once below, so a wrong picture gives one failure instead of
        // one per pixel.
        if (r != want[0] || g != want[1] || b != want[2]) ++wrong;
      }
    }
    SDL_UnlockSurface(shown);
    EXPECT_EQ(wrong, 0) << "pixels that differ in a " << shown->w << " x " << shown->h << " window";
  }

  // Declared before the presenter and therefore destroyed after it, which keeps the callbacks'
  // captured pointer valid to the end.
  FakeMachine fake;
  std::unique_ptr<WindowPresenter> presenter;
};

TEST_F(WindowPresenterTest, OpensWithTheGraphicsModeAndClosesWithTheTextMode) {
  EXPECT_TRUE(presenter->can_show());
  presenter->pump(0);
  EXPECT_EQ(presenter->window(), nullptr);
  SDL_Window* window = open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(fake.window_open);  // from now on the keyboard has the window's keys
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Maze Generator");
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, SCREEN_WIDTH * presenter->scale());
  EXPECT_EQ(h, SCREEN_HEIGHT * presenter->scale());
  presenter->graphics_mode_changed(false);
  presenter->pump(0);
  EXPECT_EQ(presenter->window(), nullptr);
  EXPECT_FALSE(fake.window_open);
}

TEST_F(WindowPresenterTest, ShowsTheAdaptersPicturePixelForPixel) {
  ASSERT_NE(open(), nullptr);
  expect_window_shows(presenter->scale(), 0, 0);
}

TEST_F(WindowPresenterTest, ResizedWindowShowsAWholeMultipleLetterboxed) {
  ASSERT_NE(open(), nullptr);
  SDL_SetWindowSize(presenter->window(), 1300, 1000);
  // Queued by hand, so the presenter hears of the new size whatever the off-screen driver reports.
  push_window_event(SDL_WINDOWEVENT_SIZE_CHANGED);
  presenter->pump(50);
  // With equal bars on opposite sides, the picture takes 1300 - 2 × 10 = 1280 by 1000 - 2 × 20 =
  // 960 pixels.
  expect_window_shows(2, 10, 20);
}

TEST_F(WindowPresenterTest, RefreshesOnlyWhenThePictureChanged) {
  ASSERT_NE(open(), nullptr);
  presenter->pump(100);
  const int after_open = fake.renders.load();
  // The pump in open() and the one above share a single render.
  EXPECT_EQ(after_open, 1);
  presenter->pump(100);
  EXPECT_EQ(fake.renders.load(), after_open);
  ++fake.version;
  presenter->pump(100);
  EXPECT_EQ(fake.renders.load(), after_open + 1);
  expect_window_shows(presenter->scale(), 0, 0);
}

TEST_F(WindowPresenterTest, AStillPictureIsLookedAtRarely) {
  ASSERT_NE(open(), nullptr);
  // At 60 looks in the first second and four in each of the next two, this comes to about 68, well
  // under the limit of 200.
  presenter->pump(3000);
  // About one look per frame for the first second, then four a second; a busy loop would
  // make hundreds of thousands.
  EXPECT_LT(fake.version_reads.load(), 200);
  EXPECT_EQ(fake.renders.load(), 1);
}

TEST_F(WindowPresenterTest, KeysReachTheKeyboardButHostKeysDoNot) {
  ASSERT_NE(open(), nullptr);
  push_key(SDL_SCANCODE_S, SDLK_s, KMOD_NONE, "s");
  // F11 and Alt+Enter stand between ordinary keys, so the comparison also shows that dropping them
  // leaves the order of the others intact.
  push_key(SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, nullptr);
  push_key(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, nullptr);
  push_key(SDL_SCANCODE_S, SDLK_s, KMOD_LSHIFT, "S");
  push_key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, nullptr);
  push_key(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, nullptr);
  push_key(SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, nullptr);
  presenter->pump(0);
  // Pairs of character code and scan code. The two S presses share 0x1F and differ in the
  // character, 115 and 83; Up has no character and carries the extended-key prefix 224. Seven
  // presses leave five pairs.
  const std::vector<std::pair<int, int>> expected = {
      {115, 0x1F}, {83, 0x1F}, {27, 0x01}, {13, 0x1C}, {224, 0x48}};
  EXPECT_EQ(fake.read_keys(), expected);
}

TEST_F(WindowPresenterTest, ClosingTheWindowIsEscape) {
  ASSERT_NE(open(), nullptr);
  push_window_event(SDL_WINDOWEVENT_CLOSE);
  presenter->pump(0);
  EXPECT_EQ(fake.read_keys(), (std::vector<std::pair<int, int>>{{27, 0x01}}));
}

TEST_F(WindowPresenterTest, MinimiseSwitchesAwayAndRestoreGivesBack) {
  ASSERT_NE(open(), nullptr);
  presenter->pump(20);
  const int before = fake.renders.load();
  push_window_event(SDL_WINDOWEVENT_MINIMIZED);
  presenter->pump(0);
  // The record of switches is read only after this wait, because the pump's return does not by
  // itself show that the switch has finished.
  presenter->wait_for_session();
  EXPECT_EQ(fake.read_switches(), "a");
  ++fake.version;  // another session paints the adapter: the window must not show it
  presenter->pump(100);
  EXPECT_EQ(fake.renders.load(), before);
  push_window_event(SDL_WINDOWEVENT_RESTORED);
  presenter->pump(0);
  presenter->wait_for_session();
  EXPECT_EQ(fake.read_switches(), "ab");
  presenter->pump(100);
  // The version raised while minimised is drawn once after the return.
  EXPECT_EQ(fake.renders.load(), before + 1);
  expect_window_shows(presenter->scale(), 0, 0);
}

TEST_F(WindowPresenterTest, ClosingAMinimisedWindowGivesTheScreenBackForTheProgramToEnd) {
  ASSERT_NE(open(), nullptr);
  push_window_event(SDL_WINDOWEVENT_MINIMIZED);
  // Both events are queued before the one pump, so the close arrives while the switch away may
  // still be pending.
  push_window_event(SDL_WINDOWEVENT_CLOSE);
  presenter->pump(0);
  presenter->wait_for_session();
  EXPECT_EQ(fake.read_keys(), (std::vector<std::pair<int, int>>{{27, 0x01}}));
  const std::string switches = fake.read_switches();
  // Either no switch happened or a complete pair did; a lone "a" would mean the screen was never
  // given back.
  EXPECT_TRUE(switches.empty() || switches == "ab") << switches;
}

TEST_F(WindowPresenterTest, TheTitleAddsTheSeedLineOnceItIsRead) {
  ASSERT_NE(open(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(presenter->window()), "Maze Generator");
  fake.read_seed("abc");
  presenter->pump(0);
  EXPECT_STREQ(SDL_GetWindowTitle(presenter->window()), "Maze Generator - seed \"abc\"");
}

TEST(WindowTitle, ShowsTheSeedLineSafely) {
  // Control bytes appear as \x and two hex digits, so a tab becomes \x09. A backslash is doubled,
  // which keeps a typed \x09 distinct from a real tab. Some literals are split before b because a
  // hex escape would otherwise take that letter as a further digit.
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      // clang-format off
      {std::nullopt, "Maze Generator"},
      {"", "Maze Generator - seed \"\""},
      {"klm 12", "Maze Generator - seed \"klm 12\""},
      {"\x81" "b", "Maze Generator - seed \"\xc3\xbc" "b\""},  // the PC's 129 is u with diaeresis
      {"a\tb\x1b\x7f", "Maze Generator - seed \"a\\x09b\\x1b\\x7f\""},
      {"a\\x09", "Maze Generator - seed \"a\\\\x09\""},
      // clang-format on
  };
  for (const auto& [seed, title] : cases) EXPECT_EQ(host::window::window_title(seed), title);
}

// A plain TEST without the fixture, so start_video is not called here. The presenter gets its
// refusal text at construction, and a mode change announced all the same must neither open a
// window nor ask for a picture.
TEST(WindowPresenterWithoutVideo, RefusesTheModeAndWaitsOutItsPump) {
  FakeMachine fake;
  WindowPresenter presenter(fake.machine(), "cannot open a window: none here");
  EXPECT_FALSE(presenter.can_show());
  EXPECT_EQ(presenter.refusal(), "cannot open a window: none here");
  presenter.graphics_mode_changed(true);
  presenter.pump(10);
  EXPECT_EQ(presenter.window(), nullptr);
  EXPECT_EQ(fake.renders.load(), 0);
}

}  // namespace
