// The graphics screen in an SDL2 window on the desktop.
#pragma once
#include <SDL_events.h>
#include <SDL_video.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "present/presenter.h"
#include "present/pump_wait.h"
#include "present/session_switcher.h"
#include "present/window/keys.h"
#include "present/window/machine.h"

namespace host::window {

// "Maze Generator", and the seed line once it is known, as the text screen shows its
// characters; control characters and the backslash are written as escapes.
std::string window_title(const std::optional<std::string>& seed_line);

// Starts SDL's video on the calling thread with the first of `drivers` (SDL's names, comma
// separated) that works, leaving signals to the host; false if none does. X's faults and a
// lost connection go to `display_lost`.
bool start_video(const char* drivers, std::function<void(const std::string& why)> display_lost);

class WindowPresenter final : public GraphicsPresenter {
 public:
  // refusal: why start_video() failed, or was not tried, on this thread; empty when it
  // succeeded.
  WindowPresenter(Machine machine, std::string refusal);
  ~WindowPresenter() override;

  bool can_show() override { return video_started_; }
  bool seen_by_a_person() override { return video_started_; }
  std::string refusal() const override { return refusal_; }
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
  void follow_title();
  void open_window();
  void close_window();
  void toggle_fullscreen();
  void refresh(Clock::time_point now);
  void present();
  Clock::time_point next_check(Clock::time_point now);
  void wake();

  Machine machine_;
  const std::string refusal_;
  const bool video_started_;
  std::atomic<bool> wanted_open_{false};
  PumpWait wait_;  // the pump's wait without video
  SessionSwitcher switcher_;
  KeyTranslator keys_;

  SDL_Window* window_ = nullptr;
  std::string title_;  // the open window's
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
