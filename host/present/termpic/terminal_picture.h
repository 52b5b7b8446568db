// The graphics screen shown on the terminal's alternate screen, redrawn at a bounded rate.
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "present/termpic/frame_fit.h"
#include "present/termpic/frame_render.h"
#include "present/termpic/picture_form.h"
#include "present/termpic/picture_hooks.h"
#include "present/termpic/picture_screen.h"

namespace host::termpic {

// At most this often while the picture changes (a few times a second): each redraw sends a
// frame's worth of changed rows, so the bytes sent stay a few frames however long painting takes.
constexpr std::chrono::milliseconds REDRAW_INTERVAL{250};

// How long the first sixel picture waits for the terminal to say its largest image.
constexpr std::chrono::milliseconds SIXEL_LIMIT_WAIT{200};

// Switches to the alternate screen and back.
constexpr const char* ENTER_PICTURE = "\x1b[?1049h\x1b[?25l\x1b[0m\x1b[2J";
constexpr const char* LEAVE_PICTURE = "\x1b[0m\x1b[2J\x1b[?1049l";

class TerminalPicture {
 public:
  using Clock = std::chrono::steady_clock;

  using Hooks = PictureHooks;

  TerminalPicture(PictureForm form, Hooks hooks);

  // Takes the alternate screen, hides the cursor and draws the frame as it is now. Sixels
  // are kept within the largest image the terminal reports: asked the first time, with
  // SIXEL_LIMIT_WAIT for its report, else within xterm's default.
  void enter(Clock::time_point now);
  // Gives the main screen back, as it was when the picture was entered.
  void leave();

  // Draws the frame if it changed and the last draw is REDRAW_INTERVAL old, and at once at
  // the new size when the terminal was resized. Returns how long until a change seen but
  // not yet drawn is due (so that the last frame of painting is drawn too), or -1 ms.
  std::chrono::milliseconds refresh(Clock::time_point now);

 private:
  void take_sixel_limit(std::chrono::milliseconds wait);
  void fit(const term::TerminalSize& size);
  void draw(Clock::time_point now);

  PictureForm form_;
  Hooks hooks_;
  term::TerminalSize size_;
  std::unique_ptr<FrameRenderer> renderer_;
  std::unique_ptr<PictureScreen> screen_;
  std::vector<uint8_t> frame_;
  std::vector<uint8_t> shown_frame_;  // the frame the terminal shows; empty after a fit
  uint64_t drawn_version_ = 0;
  Clock::time_point drawn_at_;
  bool shown_ = false;
  bool sixel_limit_asked_ = false;
  input::SixelLimit sixel_limit_{SIXEL_LIMIT_WIDTH, SIXEL_LIMIT_HEIGHT};
};

}  // namespace host::termpic
