// The graphics screen in an SDL2 window on the desktop.
#pragma once
#include <SDL_events.h>
#include <SDL_video.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "present/presenter.h"
#include "present/pump_wait.h"
#include "present/window/keys.h"
#include "present/window/session_switcher.h"

namespace host {

// The window presenter. Call it on the process's main thread, which must make every later
// call but can_show() as well: SDL's video is started here and used on this thread only.
// When no display can be reached (neither DISPLAY nor WAYLAND_DISPLAY is set, or SDL's
// video does not start) it refuses the graphics mode: can_show() is false.
std::unique_ptr<GraphicsPresenter> open_window_presenter();

}  // namespace host

namespace host::window {

// What the window needs from the emulated machine (the host's functions in the program;
// stand-ins in tests).
struct Machine {
  std::function<void(uint8_t*)> render_screen_rgb;
  std::function<uint64_t()> screen_version;
  std::function<void(uint8_t, uint8_t)> keyboard_press;
  std::function<void(bool)> keyboard_window_open;  // the window feeds the keyboard, or no more
  std::function<void()> session_switch_away;
  std::function<void()> session_give_back;
};

// Starts SDL's video on the calling thread with the first of `drivers` (SDL's names, comma
// separated) that works, leaving signals to the host; false if none does.
bool start_video(const char* drivers);

class WindowPresenter final : public GraphicsPresenter {
 public:
  // video_started: start_video() succeeded on this thread.
  WindowPresenter(Machine machine, bool video_started);
  ~WindowPresenter() override;

  bool can_show() override { return video_started_; }
  // Any thread: the window follows on the main thread's next pump().
  void graphics_mode_changed(bool graphics) override { wanted_open_.store(graphics); }
  void pump(int timeout_ms) override;
  // Any thread. Only the wait without video is cut short: SDL (2.26) wakes its own wait
  // through the window, which the main thread may be closing just then, and a wake-up
  // that reaches a closed window is an X error that ends the process.
  void interrupt() override { wait_.interrupt(); }

  // The open window (null while the text mode is on) and its whole scale factor.
  SDL_Window* window() const { return window_; }
  int scale() const { return scale_; }
  // Waits until the session model has carried out every minimise and restore so far.
  void wait_for_session() { switcher_.wait_settled(); }

 private:
  using Clock = std::chrono::steady_clock;

  void handle(const SDL_Event& event);
  void handle_window_event(const SDL_WindowEvent& event);
  void press(KeyPress key);
  void follow_mode();
  void open_window();
  void close_window();
  void toggle_fullscreen();
  void refresh(Clock::time_point now);
  void present();
  Clock::time_point next_check(Clock::time_point now);
  void wake();

  Machine machine_;
  const bool video_started_;
  std::atomic<bool> wanted_open_{false};
  PumpWait wait_;  // the pump's wait without video
  SessionSwitcher switcher_;
  KeyTranslator keys_;

  SDL_Window* window_ = nullptr;
  int scale_ = 1;
  std::vector<uint8_t> frame_;
  SDL_Surface* frame_surface_ = nullptr;
  Clock::duration frame_interval_{};
  Clock::time_point last_present_{};
  Clock::time_point last_activity_{};
  Clock::time_point next_look_{};  // when the adapter's version is next looked at
  uint64_t shown_version_ = 0;
  bool stale_ = true;  // the window must be drawn whatever the version says
};

}  // namespace host::window
