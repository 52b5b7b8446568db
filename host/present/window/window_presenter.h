// The emulated screen in an SDL2 window on the desktop: the text screen, then the graphics screen.
#pragma once
#include <SDL_events.h>
#include <SDL_video.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "present/presenter.h"
#include "present/pump_wait.h"
#include "present/screen_frame.h"
#include "present/session_switcher.h"
#include "present/window/keys.h"
#include "present/window/machine.h"

namespace host::window {

// "Maze Generator", and the seed line once it is known, as the text screen shows its
// characters; control characters and the backslash are written as escapes.
std::string window_title(const std::optional<std::string>& seed_line);

// How the window opens: its whole scale factor, and whether on the whole screen.
struct WindowLook {
  int scale = 1;
  bool fullscreen = false;
};

// Starts SDL's video on the calling thread with the first of `drivers` (SDL's names, comma
// separated) that works, leaving signals to the host; false if none does. X's faults and a
// lost connection go to `display_lost`.
bool start_video(const char* drivers, std::function<void(const std::string& why)> display_lost);
// The desktop's usable width and height for the window.
SDL_Rect usable_bounds();

class WindowPresenter final : public present::GraphicsPresenter {
 public:
  // refusal: why start_video() failed, or was not tried, on this thread; empty when it
  // succeeded, and then the window opens at once, showing the text screen in `font`.
  // `machine` outlives the presenter.
  WindowPresenter(Machine& machine, const text::TextFont& font, WindowLook look,
                  std::string refusal);
  ~WindowPresenter() override;

  bool can_show() override { return window_ != nullptr; }
  bool seen_by_a_person() override { return window_ != nullptr; }
  bool shows_text_screen() override { return window_ != nullptr; }
  std::string refusal() const override { return refusal_; }
  bool closed_by_person() const override { return closed_.load(); }
  // Any thread: the window follows on the main thread's pump(), which it interrupts.
  void graphics_mode_changed(bool graphics) override;
  void pump(int timeout_ms) override;
  // Any thread. With a window, an SDL event ends the pump's wait for events; X's errors
  // about a message SDL sends for it as the window closes are passed over (x_errors.h).
  void interrupt() override;

  SDL_Window* window() const { return window_; }
  // Waits until the session model has carried out every minimise and restore so far.
  void wait_for_session() { switcher_->wait_settled(); }

 private:
  using Clock = std::chrono::steady_clock;

  bool handle(const SDL_Event& event);
  bool handle_window_event(const SDL_WindowEvent& event);
  void press(KeyPress key);
  void open_window(WindowLook look);
  void follow_title();
  void toggle_fullscreen();
  void save_screen();
  // When the frame is looked at for changes: at most once per frame interval, or now.
  enum class Look { when_due, now };
  void refresh(Clock::time_point now, Look look);
  void present(present::Area changed);
  Clock::time_point next_look(Clock::time_point now) const;

  Machine& machine_;
  present::ScreenFrame frame_;
  const std::string refusal_;
  const bool video_started_;
  std::atomic<bool> graphics_{false};
  std::atomic<bool> closed_{false};  // asked to close at the picture: the run's last key follows
  present::PumpWait wait_;           // without a window: the pump's wait
  std::atomic<uint32_t> wake_event_{0};    // with one: the event that interrupt() sends
  std::atomic<bool> wake_pending_{false};  // one is sent and not yet handled
  std::unique_ptr<present::SessionSwitcher> switcher_;
  KeyTranslator keys_;

  SDL_Window* window_ = nullptr;
  std::string title_;  // the open window's
  std::string note_;   // said in the title for a moment: where the screen was saved
  Clock::time_point note_until_{};
  int scale_ = 1;
  SDL_Surface* frame_surface_ = nullptr;  // the frame at 640 x 480, in the window's colours
  Clock::duration frame_interval_{};
  Clock::time_point last_look_{};
  Clock::time_point last_change_{};
  bool stale_ = true;  // the whole window must be drawn again
};

}  // namespace host::window
