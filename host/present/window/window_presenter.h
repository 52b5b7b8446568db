// The emulated screen in an SDL2 window on the desktop: the text screen, then the graphics screen.
#pragma once
#include <SDL_events.h>
#include <SDL_video.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "options.h"
#include "present/interruptible_sleep.h"
#include "present/presenter.h"
#include "present/screen_frame.h"
#include "present/session_switcher.h"
#include "present/window/keys.h"

namespace host {

struct WindowOpening {
  // Without a desktop, one that refuses the graphics mode (can_show() is false); none when
  // the window cannot be used.
  std::unique_ptr<GraphicsPresenter> presenter;
  std::string unusable;  // why the window cannot show the screen: its font cannot be read
  std::string refusal;   // what the options ask that this desktop cannot give
};

// The window presenter on the desktop that the environment names (DISPLAY or
// WAYLAND_DISPLAY), its window open and showing the text screen. Call it on the process's
// main thread, which must make every later call but can_show() and wake() as well: SDL's
// video is started here and used on this thread only.
WindowOpening open_window_presenter(const Options& options);

}  // namespace host

namespace host::window {

// What the window needs from the emulated machine (the host's functions in the program;
// stand-ins in tests).
struct Machine {
  ScreenSource screen;
  std::function<void(uint8_t, uint8_t)> keyboard_press;
  std::function<void(bool)> keyboard_window_open;  // the window feeds the keyboard, or no more
  std::function<void()> session_switch_away;
  std::function<void()> session_give_back;
  // The window was closed before the graphics mode: the run ends as on a terminal's hang-up.
  std::function<void()> hang_up;
};

// How the window opens: its whole scale factor, and whether on the whole screen.
struct WindowLook {
  int scale = 1;
  bool fullscreen = false;
};

// Starts SDL's video on the calling thread with the first of `drivers` (SDL's names, comma
// separated) that works, leaving signals to the host; false if none does.
bool start_video(const char* drivers);
// The desktop's usable width and height for the window.
SDL_Rect usable_bounds();

class WindowPresenter final : public GraphicsPresenter {
 public:
  // With video started (start_video() succeeded on this thread) the window opens at once;
  // without, the presenter refuses the graphics mode and shows nothing.
  WindowPresenter(Machine machine, const TextFont& font, WindowLook look, bool video_started);
  ~WindowPresenter() override;

  bool can_show() override { return window_ != nullptr; }
  bool seen_by_a_person() override { return window_ != nullptr; }
  bool shows_text_screen() override { return window_ != nullptr; }
  // Any thread: the window follows on the main thread's pump(), which it wakes.
  void graphics_mode_changed(bool graphics) override;
  void pump(int timeout_ms) override;
  void wake() override;

  SDL_Window* window() const { return window_; }
  int scale() const { return scale_; }
  // Waits until the session model has carried out every minimise and restore so far.
  void wait_for_session() { switcher_->wait_settled(); }

 private:
  using Clock = std::chrono::steady_clock;

  bool handle(const SDL_Event& event);
  bool handle_window_event(const SDL_WindowEvent& event);
  void press(KeyPress key);
  void open_window(WindowLook look);
  void toggle_fullscreen();
  void refresh(Clock::time_point now, bool at_once);
  void present(Area changed);
  Clock::time_point next_look(Clock::time_point now) const;

  Machine machine_;
  ScreenFrame frame_;
  const bool video_started_;
  std::atomic<bool> graphics_{false};
  InterruptibleSleep sleep_;               // without a window: the pump's wait
  std::atomic<uint32_t> wake_event_{0};    // with one: the event that wake() sends
  std::atomic<bool> wake_pending_{false};  // one is sent and not yet handled
  std::unique_ptr<SessionSwitcher> switcher_;
  KeyTranslator keys_;

  SDL_Window* window_ = nullptr;
  int scale_ = 1;
  SDL_Surface* frame_surface_ = nullptr;  // the frame at 640 x 480, in the window's colours
  Clock::duration frame_interval_{};
  Clock::time_point last_look_{};
  Clock::time_point last_change_{};
  bool stale_ = true;  // the whole window must be drawn again
};

}  // namespace host::window
