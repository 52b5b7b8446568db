// The emulated screen as presenters draw it: the text screen in its font, or the adapter's picture.
#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "present/presenter.h"
#include "present/screenshot.h"
#include "text/psf_font.h"
#include "text/text_screen.h"

namespace host::present {

// A rectangle of the 640 x 480 frame; empty when nothing is in it.
struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Area&) const = default;
};
constexpr Area WHOLE_FRAME{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};

// What an update found.
struct FrameUpdate {
  Area changed;               // the part of the frame that changed: empty when nothing did
  bool screen_moved = false;  // the screen itself changed, not only the cursor's blink
};

// Where the frame comes from: the machine's text screen and adapter (machine_screen_source()), or
// stand-ins in tests.
struct ScreenSource {
  std::function<text::ScreenSnapshot()> text_screen;
  // A counter that moves whenever the adapter's picture may have changed, and the picture:
  // SCREEN_WIDTH x SCREEN_HEIGHT colour indices, row by row, with the palette they show through.
  std::function<uint64_t()> picture_version;
  std::function<void(std::vector<uint8_t>&, ScreenPalette&)> picture;
};

// The host's own (not a presenter module's: it keeps the machine's state).
ScreenSource machine_screen_source();

// The frame as colour indices and their palette, brought up to the screen by update(). In
// the text mode the cursor blinks; its blinking starts again whenever the text screen changes.
class ScreenFrame {
 public:
  using Clock = std::chrono::steady_clock;
  ScreenFrame(ScreenSource source, const text::TextFont& font);

  // Brings the frame to what the screen shows at `now` in the text mode or the graphics mode.
  FrameUpdate update(bool graphics, Clock::time_point now);
  // After `now`, when the cursor's blinking next changes the frame; nothing while no cursor blinks.
  std::optional<Clock::time_point> next_blink(Clock::time_point now) const;

  const std::vector<uint8_t>& indices() const { return indices_; }
  const ScreenPalette& palette() const { return palette_; }

 private:
  FrameUpdate update_text(Clock::time_point now);
  FrameUpdate update_picture();
  // What a frame drawn shows: the text screen or the graphics mode's picture.
  enum class Shown { text, picture };
  Area take_drawn(Shown shown, const ScreenPalette& palette);

  ScreenSource source_;
  const text::TextFont font_;
  std::vector<uint8_t> indices_;
  std::vector<uint8_t> drawn_;  // the next frame, before it is taken
  ScreenPalette palette_{};
  std::optional<bool> shown_graphics_;  // nothing before the first update
  uint64_t shown_version_ = 0;
  bool cursor_blinks_ = false;
  bool shown_lit_ = false;
  Clock::time_point blink_start_{};
};

// The smallest rectangle that holds every pixel where the two frames differ.
Area changed_area(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after);

}  // namespace host::present
