// The window presenter on SDL's off-screen video: the text screen and the picture pixel for
// pixel, the cursor's blinking, keys, closing, session switches and the waits between.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "present/display_lost.h"
#include "present/text_frame.h"
#include "present/window/window_presenter.h"

namespace {

using host::present::ScreenPalette;
using host::vga::SCREEN_HEIGHT;
using host::vga::SCREEN_WIDTH;
using host::window::WindowPresenter;
using Clock = std::chrono::steady_clock;

// The cast comes before the product, so the multiplication is done in size_t. One byte, a palette
// index, stands for each pixel: 640 by 480 gives 307200.
constexpr size_t FRAME_PIXELS = static_cast<size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT;

// Every glyph and every line of it different enough to catch a wrong glyph, line or bit.
host::text::TextFont test_font() {
  host::text::TextFont font;
  for (int c = 0; c < 256; ++c)
    for (int r = 0; r < host::text::GLYPH_HEIGHT; ++r)
      font.glyphs[c][r] = static_cast<uint8_t>(c * 37 + r * 11 + 1);
  return font;
}

// A machine with a text screen of its own and a picture that is a pattern of its version
// (in the block `changing` only, when one is set), and that records every key, switch and
// hang-up the window hands it.
struct FakeMachine final : host::window::Machine {
  host::text::TextScreen text{host::text::DEFAULT_ROWS, host::text::DEFAULT_COLS};
  // Stands for the state of the picture: a test raises it to announce a change, and the presenter
  // is expected to take a picture again only then.
  std::atomic<uint64_t> version{1};
  std::atomic<int> pictures{0};
  std::atomic<int> version_reads{0};
  std::atomic<int> text_reads{0};
  // The block whose pixels depend on the version. It starts as the whole screen, so that a step of
  // the version changes every pixel.
  SDL_Rect changing{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
  // Guards keys, switches and seed. The counts and window_open are atomic and do without it.
  std::mutex mutex;
  std::vector<std::pair<int, int>> keys;
  // One letter for each session call in the order they came, a for switching away and b for giving
  // back, so a minimise and a restore leave "ab".
  std::string switches;
  std::atomic<bool> window_open{false};
  std::atomic<int> hang_ups{0};
  std::optional<std::string> seed;

  static host::present::ScreenPalette palette() {
    ScreenPalette colours{};
    // The sixteen colours differ from one another, so a wrong index shows as a wrong colour. The
    // last one is 240, 120, 115, and no component leaves the range of a byte.
    for (int i = 0; i < 16; ++i)
      colours[i] = {static_cast<uint8_t>(i * 16), static_cast<uint8_t>(255 - i * 9),
                    static_cast<uint8_t>(i * 5 + 40)};
    return colours;
  }
  std::vector<uint8_t> picture_of(uint64_t v) const {
    std::vector<uint8_t> indices(FRAME_PIXELS);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
      for (int x = 0; x < SCREEN_WIDTH; ++x) {
        // The right and bottom edges are outside the block: {639, 479, 1, 1} holds just the last
        // pixel of the screen.
        const bool moves = x >= changing.x && x < changing.x + changing.w && y >= changing.y &&
                           y < changing.y + changing.h;
        // At x 10, y 2 the sum is 3 + 10 + 7 = 20 in version 1, index 4, and 27 in version 2,
        // index 11. Since 7 and 16 have no common factor, neighbouring versions differ at every
        // pixel of the block; outside it the version adds nothing.
        indices[static_cast<size_t>(y) * SCREEN_WIDTH + x] =
            static_cast<uint8_t>((x / 3 + y * 5 + (moves ? v * 7 : 0)) % 16);
      }
    return indices;
  }

  // The three callbacks keep a pointer to this object, so it has to outlive whoever holds the
  // source. Each counts its calls, which is how the tests tell a still screen from a busy loop.
  host::present::ScreenSource screen() override {
    return {[this] {
              ++text_reads;
              return text.snapshot();
            },
            [this] {
              ++version_reads;
              return version.load();
            },
            [this](std::vector<uint8_t>& indices, ScreenPalette& colours) {
              ++pictures;
              indices = picture_of(version.load());
              colours = palette();
            }};
  }
  void keyboard_press(uint8_t c, uint8_t s) override {
    std::lock_guard lock(mutex);
    keys.emplace_back(c, s);
  }
  void keyboard_window_open(bool open) override { window_open = open; }
  void session_switch_away() override {
    std::lock_guard lock(mutex);
    switches += 'a';
  }
  void session_give_back() override {
    std::lock_guard lock(mutex);
    switches += 'b';
  }
  void display_lost(const std::string& why) override { host::present::display_lost(why); }
  void hang_up() override { ++hang_ups; }
  std::optional<std::string> seed_line() override {
    std::lock_guard lock(mutex);
    return seed;
  }
  // An empty result with the reason in why stands for a save that failed, and nothing is written
  // to disk.
  std::string save_screen(const std::vector<uint8_t>&, const host::present::ScreenPalette&,
                          std::string& why) override {
    why = "no pictures folder here";
    return "";
  }
  void read_seed(const std::string& line) {
    std::lock_guard lock(mutex);
    seed = line;
  }
  // Returns a copy made under the lock, so a test can compare it without holding the mutex.
  std::vector<std::pair<int, int>> read_keys() {
    std::lock_guard lock(mutex);
    return keys;
  }
  std::string read_switches() {
    std::lock_guard lock(mutex);
    return switches;
  }
};

// Gives each test a fake machine and an open window of its own. A test changes the fake or queues
// SDL events, pumps so that the presenter takes notice, then compares the window's whole surface
// with the frame it expects.
class WindowPresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Video has to be started before the presenter opens its window. A failed assertion here
    // leaves presenter null, and gtest then skips the test's body.
    ASSERT_TRUE(host::window::start_video("offscreen", [](const std::string& why) {
      host::present::display_lost(why);
    })) << SDL_GetError();
    // The 2 is the factor asked for: the window becomes 1280 by 960, which pixels_wrong takes as
    // its default.
    presenter =
        std::make_unique<WindowPresenter>(fake, font, host::window::WindowLook{2, false}, "");
    ASSERT_NE(presenter->window(), nullptr);
  }

  // The mode change by itself is not enough for a comparison: the pump is what brings the picture
  // to the window, and it has done so by the time it returns.
  void show_graphics() {
    presenter->graphics_mode_changed(true);
    presenter->pump(0);
  }

  // SDL copies the event into its queue, so the local one may go out of scope; the presenter meets
  // it in its next pump. The window's ID has to be filled in, as SDL would do for a real event.
  void push_window_event(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = SDL_GetWindowID(presenter->window());
    SDL_PushEvent(&event);
  }

  // SDL reports a key and the text it types as two events, the key first, and this keeps that
  // order. A null text is for keys that type nothing, such as F11 or the arrows.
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

  // Draws the frame from the text screen as it is now, so the text must not change between the
  // pump and the comparison.
  std::vector<uint8_t> text_frame(bool lit) {
    std::vector<uint8_t> indices(FRAME_PIXELS);
    host::present::render_text_frame(fake.text.snapshot(), font, lit, indices.data());
    return indices;
  }

  // Pixels of the window that do not show `indices` through `palette` at `factor` from
  // (left, top), black elsewhere.
  int pixels_wrong(const std::vector<uint8_t>& indices, const host::present::ScreenPalette& palette,
                   int factor = 2, int left = 0, int top = 0) {
    SDL_Surface* shown = SDL_GetWindowSurface(presenter->window());
    // A surface that cannot be read gives -1, which fails a comparison with 0 instead of passing
    // as a perfect picture.
    if (shown == nullptr || SDL_LockSurface(shown) != 0) return -1;
    int wrong = 0;
    for (int y = 0; y < shown->h; ++y) {
      // Rows are pitch bytes apart, which may be more than the pixels of one row take.
      const auto* row = static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch;
      for (int x = 0; x < shown->w; ++x) {
        uint32_t pixel = 0;
        SDL_memcpy(&pixel, row + x * shown->format->BytesPerPixel, shown->format->BytesPerPixel);
        uint8_t r, g, b;
        SDL_GetRGB(pixel, shown->format, &r, &g, &b);
        // Division turns a block of window pixels into one picture pixel: with left 10 and factor
        // 2, x 10 and 11 both give 0. It rounds toward zero, so x 9 gives 0 as well, and the test
        // for x >= left is what keeps the margin out of the picture.
        const int px = (x - left) / factor, py = (y - top) / factor;
        const bool inside = x >= left && y >= top && px < SCREEN_WIDTH && py < SCREEN_HEIGHT;
        const std::array<uint8_t, 3> black{};
        const auto& want =
            inside ? palette[indices[static_cast<size_t>(py) * SCREEN_WIDTH + px]] : black;
        if (r != want[0] || g != want[1] || b != want[2]) ++wrong;
      }
    }
    SDL_UnlockSurface(shown);
    return wrong;
  }

  // Pumps for `duration`, noting after each pump whether the window showed the text screen
  // with the cursor lit or dark; anything else counts as wrong.
  struct Blinking {
    int lit = 0, dark = 0, wrong = 0;
  };
  // Both frames are drawn once, before the first pump, so the text has to stand still for the
  // whole duration.
  Blinking watch_text(std::chrono::milliseconds duration) {
    const std::vector<uint8_t> lit = text_frame(true), dark = text_frame(false);
    Blinking seen;
    for (const auto until = Clock::now() + duration; Clock::now() < until;) {
      presenter->pump(20);
      const bool shows_lit = pixels_wrong(lit, host::present::text_palette()) == 0;
      const bool shows_dark = pixels_wrong(dark, host::present::text_palette()) == 0;
      // With no cursor to see, the lit and the dark frame are equal and the pump counts as dark. A
      // count in lit therefore proves that the cursor itself was on the window.
      seen.lit += shows_lit && !shows_dark;
      seen.dark += shows_dark;
      seen.wrong += !shows_lit && !shows_dark;
    }
    return seen;
  }

  const host::text::TextFont font = test_font();
  // Declared before the presenter and so destroyed after it: the presenter calls into this object
  // for as long as it lives.
  FakeMachine fake;
  std::unique_ptr<WindowPresenter> presenter;
};

TEST_F(WindowPresenterTest, OpensAtOnceAndShowsTheTextScreenInItsFont) {
  EXPECT_TRUE(presenter->can_show());
  EXPECT_TRUE(presenter->shows_text_screen());
  EXPECT_TRUE(fake.window_open);  // from now on the keyboard has the window's keys
  EXPECT_STREQ(SDL_GetWindowTitle(presenter->window()), "Maze Generator");
  int w = 0, h = 0;
  SDL_GetWindowSize(presenter->window(), &w, &h);
  EXPECT_EQ(w, SCREEN_WIDTH * 2);
  EXPECT_EQ(h, SCREEN_HEIGHT * 2);
  fake.text.write("Random number seed?  abc", 24);
  fake.text.set_shape({14, 15, 1, 0});
  presenter->pump(0);
  EXPECT_EQ(pixels_wrong(text_frame(true), host::present::text_palette()), 0);
}

TEST_F(WindowPresenterTest, ShowsThePictureInTheGraphicsModeAndTheTextScreenAfterIt) {
  fake.text.write("before", 6);
  presenter->pump(0);
  show_graphics();
  EXPECT_EQ(pixels_wrong(fake.picture_of(1), FakeMachine::palette()), 0);
  // The text has not changed since it was last shown, yet the picture has covered it, so leaving
  // the graphics mode must draw it again.
  presenter->graphics_mode_changed(false);
  presenter->pump(0);
  EXPECT_EQ(pixels_wrong(text_frame(true), host::present::text_palette()), 0);
}

TEST_F(WindowPresenterTest, APartOfThePictureThatChangesIsDrawnInItsPlace) {
  show_graphics();
  fake.changing = {101, 37, 50, 9};
  ++fake.version;
  presenter->pump(50);
  EXPECT_EQ(pixels_wrong(fake.picture_of(2), FakeMachine::palette()), 0);
  // Moving the block changes two places far apart in one step: the old block loses its version
  // term, and the last pixel of the screen gains one. A bound that is one short in either
  // direction would miss that pixel.
  fake.changing = {639, 479, 1, 1};
  ++fake.version;
  presenter->pump(50);
  EXPECT_EQ(pixels_wrong(fake.picture_of(3), FakeMachine::palette()), 0);
}

TEST_F(WindowPresenterTest, ResizedWindowShowsAWholeMultipleLetterboxed) {
  show_graphics();
  // Twice the picture fits and three times does not, so the margins are (1300 - 1280) / 2 = 10 and
  // (1000 - 960) / 2 = 20. The event is queued by hand, so the pump finds one whatever the
  // off-screen driver sends.
  SDL_SetWindowSize(presenter->window(), 1300, 1000);
  push_window_event(SDL_WINDOWEVENT_SIZE_CHANGED);
  presenter->pump(50);
  EXPECT_EQ(pixels_wrong(fake.picture_of(1), FakeMachine::palette(), 2, 10, 20), 0);
  // Now only the picture's own size fits, with margins of 30 and 10. The comparison also wants
  // black there, so nothing of the larger picture may remain.
  SDL_SetWindowSize(presenter->window(), 700, 500);
  push_window_event(SDL_WINDOWEVENT_SIZE_CHANGED);
  presenter->pump(50);
  EXPECT_EQ(pixels_wrong(fake.picture_of(1), FakeMachine::palette(), 1, 30, 10), 0);
}

TEST_F(WindowPresenterTest, ThePictureIsTakenOnlyWhenItChanged) {
  show_graphics();
  // 100 ms is time for several frames; the one picture counted is the one show_graphics took.
  presenter->pump(100);
  EXPECT_EQ(fake.pictures.load(), 1);
  ++fake.version;
  presenter->pump(100);
  EXPECT_EQ(fake.pictures.load(), 2);
  EXPECT_EQ(pixels_wrong(fake.picture_of(2), FakeMachine::palette()), 0);
}

TEST_F(WindowPresenterTest, AStillScreenIsLookedAtOnlyWhenThePumpEnds) {
  show_graphics();
  presenter->pump(3000);
  // About one look per frame for the first second, then none until the pump's end; a busy
  // loop would make hundreds of thousands.
  EXPECT_LT(fake.version_reads.load(), 100);
  EXPECT_EQ(fake.pictures.load(), 1);
}

TEST_F(WindowPresenterTest, TheCursorBlinksLikeAPcCursorAndNothingElseMoves) {
  fake.text.write("Random number seed?  ", 21);
  // 1200 ms is more than two blink periods of 456 ms, so both phases come up even when the
  // comparisons are slow.
  const Blinking seen = watch_text(std::chrono::milliseconds(1200));
  EXPECT_EQ(seen.wrong, 0);
  EXPECT_GT(seen.lit, 0);
  EXPECT_GT(seen.dark, 0);
}

TEST_F(WindowPresenterTest, AStillTextScreenIsLookedAtOnceAFrameForASecondThenAsItBlinks) {
  fake.text.write("Random number seed?  ", 21);
  presenter->pump(3000);
  // 60 frames, then two looks a blink period (456 ms): 70 or so, where a busy loop makes
  // hundreds of thousands.
  EXPECT_LT(fake.text_reads.load(), 120);
}

TEST_F(WindowPresenterTest, AHiddenCursorNeverShows) {
  fake.text.write("Random number seed?  abc\n", 25);
  fake.text.set_shape({12, 13, 1, -1});
  // Thirty pumps of 20 ms last longer than one blink period, so a cursor drawn by mistake would be
  // met in both of its phases.
  for (int step = 0; step < 30; ++step) {
    // A spinner step: the screen changes all the time, and the cursor stands after it.
    fake.text.set_cursor(5, 0);
    // Passes the address of one character of the four and the length 1, so the steps go round the
    // spinner without a string of their own.
    fake.text.write(&"|/-\\"[step % 4], 1);
    presenter->pump(20);
    ASSERT_EQ(pixels_wrong(text_frame(true), host::present::text_palette()), 0) << "step " << step;
  }
}

TEST_F(WindowPresenterTest, KeysReachTheKeyboardButHostKeysDoNot) {
  push_key(SDL_SCANCODE_S, SDLK_s, KMOD_NONE, "s");
  push_key(SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, nullptr);
  push_key(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, nullptr);
  push_key(SDL_SCANCODE_S, SDLK_s, KMOD_LSHIFT, "S");
  push_key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, nullptr);
  push_key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, nullptr);
  push_key(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, nullptr);
  push_key(SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, nullptr);
  presenter->pump(0);
  // Pairs of a character and a PC scan code. The two S keys share 0x1F and differ in the
  // character, 115 and 83; the arrow has no character and comes as 224 with 0x48. F11 and Alt with
  // Enter are the host's and leave no pair.
  const std::vector<std::pair<int, int>> expected = {{115, 0x1F}, {83, 0x1F}, {27, 0x01},
                                                     {8, 0x0E},   {13, 0x1C}, {224, 0x48}};
  EXPECT_EQ(fake.read_keys(), expected);
}

TEST_F(WindowPresenterTest, ClosingTheWindowIsEscapeInTheGraphicsModeAndAHangUpBefore) {
  push_window_event(SDL_WINDOWEVENT_CLOSE);
  presenter->pump(0);
  EXPECT_EQ(fake.hang_ups.load(), 1);
  EXPECT_TRUE(fake.read_keys().empty());
  show_graphics();
  push_window_event(SDL_WINDOWEVENT_CLOSE);
  presenter->pump(0);
  // The count is still 1 from the text mode, so the second close went to the keyboard alone.
  EXPECT_EQ(fake.hang_ups.load(), 1);
  EXPECT_EQ(fake.read_keys(), (std::vector<std::pair<int, int>>{{27, 0x01}}));
}

TEST_F(WindowPresenterTest, MinimiseSwitchesAwayAndRestoreGivesBackInEitherMode) {
  for (const bool graphics : {false, true}) {
    SCOPED_TRACE(graphics ? "graphics" : "text");
    presenter->graphics_mode_changed(graphics);
    presenter->pump(20);
    // Taken before the window is minimised, as the values that must not move while it is away.
    const int pictures = fake.pictures.load(), text_reads = fake.text_reads.load();
    push_window_event(SDL_WINDOWEVENT_MINIMIZED);
    presenter->pump(0);
    // The session's part of the switch need not be over when the pump returns, so the letters are
    // read only after this wait.
    presenter->wait_for_session();
    // The letters add up over both rounds: the text round leaves "ab", and the graphics round
    // makes it "aba" here and "abab" at the end.
    EXPECT_EQ(fake.read_switches(), graphics ? "aba" : "a");
    // Another session paints the adapter and the text changes: the window shows neither.
    ++fake.version;
    fake.text.write("x", 1);
    presenter->pump(100);
    EXPECT_EQ(fake.pictures.load(), pictures);
    EXPECT_EQ(fake.text_reads.load(), text_reads);
    push_window_event(SDL_WINDOWEVENT_RESTORED);
    presenter->pump(0);
    presenter->wait_for_session();
    presenter->pump(100);
    if (graphics) {
      // The version rose while the window was away, and one picture makes up for it.
      EXPECT_EQ(fake.pictures.load(), pictures + 1);
      EXPECT_EQ(pixels_wrong(fake.picture_of(fake.version), FakeMachine::palette()), 0);
    } else {
      EXPECT_EQ(pixels_wrong(text_frame(true), host::present::text_palette()), 0);
    }
  }
  EXPECT_EQ(fake.read_switches(), "abab");
}

TEST_F(WindowPresenterTest, ClosingAMinimisedWindowGivesTheScreenBackForTheProgramToEnd) {
  show_graphics();
  push_window_event(SDL_WINDOWEVENT_MINIMIZED);
  // Both events are queued before a single pump, so the close arrives while the switch away may
  // still be pending or under way.
  push_window_event(SDL_WINDOWEVENT_CLOSE);
  presenter->pump(0);
  presenter->wait_for_session();
  EXPECT_EQ(fake.read_keys(), (std::vector<std::pair<int, int>>{{27, 0x01}}));
  const std::string switches = fake.read_switches();
  // Either the switch did not happen or it was undone. A lone "a" would leave the program without
  // the screen it needs to end.
  EXPECT_TRUE(switches.empty() || switches == "ab") << switches;
}

TEST_F(WindowPresenterTest, TheTitleAddsTheSeedLineOnceItIsRead) {
  presenter->pump(0);
  EXPECT_STREQ(SDL_GetWindowTitle(presenter->window()), "Maze Generator");
  fake.read_seed("abc");
  presenter->pump(0);
  EXPECT_STREQ(SDL_GetWindowTitle(presenter->window()), "Maze Generator - seed \"abc\"");
}

TEST(WindowTitle, ShowsTheSeedLineSafely) {
  // One literal is split because a hex escape takes in every hex digit that follows, and b is one.
  // A typed backslash comes out doubled, so the four characters \x09 in a seed cannot be mistaken
  // for a tab, which is shown as \x09.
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

TEST_F(WindowPresenterTest, AnInterruptFromAnotherThreadEndsTheWaitAtOnce) {
  presenter->pump(0);
  const auto start = Clock::now();
  std::thread waker([&] {
    // Gives the main thread time to be inside its long pump when the interrupt comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    presenter->interrupt();
  });
  presenter->pump(20000);
  waker.join();
  // Far below the 20 s of the pump, so only the interrupt can explain it, and far above 50 ms, so
  // a slow machine still passes.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
}

TEST(WindowPresenterWithoutVideo, RefusesTheModeAndWaitsOutItsPumpUnlessWoken) {
  FakeMachine fake;
  WindowPresenter presenter(fake, host::text::TextFont{}, {}, "cannot open a window: none here");
  EXPECT_FALSE(presenter.can_show());
  EXPECT_EQ(presenter.refusal(), "cannot open a window: none here");
  EXPECT_FALSE(presenter.shows_text_screen());
  EXPECT_FALSE(fake.window_open);
  presenter.graphics_mode_changed(true);  // an interrupt of its own: the next pump ends at once
  presenter.pump(20000);
  // The clock starts after the pump that used up the interrupt. The next one has to last its full
  // 30 ms, which shows that an interrupt ends one pump and no more.
  const auto start = Clock::now();
  presenter.pump(30);
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(30));
  EXPECT_EQ(presenter.window(), nullptr);
  EXPECT_EQ(fake.pictures.load(), 0);
}

}  // namespace
