// The window's life on the main thread: opening and closing with the mode, events, refreshes.
#include "present/window/window_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "present/window/scale.h"
#include "present/window/x_errors.h"
#include "text/cp437.h"

namespace host::window {
namespace {

constexpr const char* TITLE = "Maze Generator";
constexpr int FALLBACK_REFRESH_HZ = 60;
// Once the picture has been still this long, the window looks for changes less often.
constexpr auto STILL_AFTER = std::chrono::seconds(1);
constexpr auto STILL_CHECK = std::chrono::milliseconds(250);
// Without a window, how soon a graphics mode set by the program is noticed.
constexpr auto MODE_CHECK = std::chrono::milliseconds(50);

constexpr KeyPress ESCAPE{27, 0x01};

}  // namespace

std::string window_title(const std::optional<std::string>& seed_line) {
  std::string title = TITLE;
  if (!seed_line) return title;
  title += " - seed \"";
  for (const char ch : *seed_line) {
    const auto code = static_cast<uint8_t>(ch);
    if (code < 32 || code == 127) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", code);
      title += escape;
    } else if (ch == '\\') {
      title += "\\\\";
    } else {
      title += cp437_to_utf8(code);
    }
  }
  return title + '"';
}

bool start_video(const char* drivers, std::function<void(const std::string& why)> display_lost) {
  watch_x_errors(std::move(display_lost));
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The picture is scaled by whole factors into the window's own surface: no GPU renderer
  // is needed for that, and none is loaded.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The user's own SDL_VIDEODRIVER still takes precedence.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

WindowPresenter::WindowPresenter(Machine machine, std::string refusal)
    : machine_(std::move(machine)), refusal_(std::move(refusal)), video_started_(refusal_.empty()),
      switcher_(machine_.session_switch_away, machine_.session_give_back), frame_(FRAME_BYTES) {
  if (video_started_) {
    frame_surface_ = SDL_CreateRGBSurfaceWithFormatFrom(
        frame_.data(), SCREEN_WIDTH, SCREEN_HEIGHT, 24, SCREEN_WIDTH * 3, SDL_PIXELFORMAT_RGB24);
  }
}

WindowPresenter::~WindowPresenter() {
  if (!video_started_) return;
  close_window();
  SDL_FreeSurface(frame_surface_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowPresenter::pump(int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0, timeout_ms));
  if (!video_started_) {
    wait_.wait_until(deadline);
    return;
  }
  for (;;) {
    const auto now = Clock::now();
    const auto until = std::max(now, std::min(deadline, next_check(now)));
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - now);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(wait.count())) != 0) {
      do {
        handle(event);
      } while (SDL_PollEvent(&event) != 0);
    }
    follow_mode();
    follow_title();
    refresh(Clock::now());
    if (Clock::now() >= deadline) return;
  }
}

WindowPresenter::Clock::time_point WindowPresenter::next_check(Clock::time_point now) {
  // Without a window, or while the screen is away, only a change of state is waited for.
  if (window_ == nullptr || !switcher_.settled_shown()) return now + MODE_CHECK;
  return std::max(now, next_look_);
}

void WindowPresenter::wake() {
  last_activity_ = Clock::now();
  next_look_ = last_activity_;
}

void WindowPresenter::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      wake();
      if (toggles_fullscreen(event.key.keysym)) {
        if (event.key.repeat == 0) toggle_fullscreen();
      } else if (auto key = keys_.key_down(event.key.keysym)) {
        press(*key);
      }
      break;
    case SDL_TEXTINPUT:
      for (KeyPress key : keys_.text(event.text.text)) press(key);
      break;
    case SDL_WINDOWEVENT:
      wake();
      if (window_ != nullptr && event.window.windowID == SDL_GetWindowID(window_)) {
        handle_window_event(event.window);
      }
      break;
    default: break;  // SDL_QUIT follows the window's close request, which already ended the run
  }
}

void WindowPresenter::handle_window_event(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: switcher_.want_shown(false); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      switcher_.want_shown(true);
      stale_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: stale_ = true; break;
    case SDL_WINDOWEVENT_CLOSE:
      // The program ends its run on this key; a minimised screen must be back for it to do so.
      switcher_.want_shown(true);
      press(ESCAPE);
      break;
    default: break;
  }
}

void WindowPresenter::press(KeyPress key) { machine_.keyboard_press(key.char_code, key.scan_code); }

void WindowPresenter::follow_mode() {
  const bool wanted = wanted_open_.load();
  if (wanted && window_ == nullptr) open_window();
  if (!wanted && window_ != nullptr) close_window();
}

void WindowPresenter::follow_title() {
  if (window_ == nullptr) return;
  const std::string title = window_title(machine_.seed_line ? machine_.seed_line() : std::nullopt);
  if (title == title_) return;
  title_ = title;
  SDL_SetWindowTitle(window_, title_.c_str());
}

void WindowPresenter::open_window() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
  scale_ = window_scale(usable.w, usable.h);
  window_ = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             SCREEN_WIDTH * scale_, SCREEN_HEIGHT * scale_, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) return;
  title_ = TITLE;
  follow_title();
  SDL_DisplayMode mode;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  const bool rate_known = SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
  frame_interval_ = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) /
                    (rate_known ? mode.refresh_rate : FALLBACK_REFRESH_HZ);
  SDL_RaiseWindow(window_);
  machine_.keyboard_window_open(true);
  wake();
  stale_ = true;
}

void WindowPresenter::close_window() {
  if (window_ == nullptr) return;
  window_closing(window_);
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  machine_.keyboard_window_open(false);
  switcher_.want_shown(true);
}

void WindowPresenter::toggle_fullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  stale_ = true;
}

void WindowPresenter::refresh(Clock::time_point now) {
  // While the screen is away, or on its way, the adapter holds another session's picture.
  if (window_ == nullptr || !switcher_.settled_shown() || now < next_look_) return;
  const uint64_t version = machine_.screen_version();
  if (version == shown_version_ && !stale_) {
    next_look_ = now + (now - last_activity_ >= STILL_AFTER ? STILL_CHECK : frame_interval_);
    return;
  }
  if (now < last_present_ + frame_interval_) {
    next_look_ = last_present_ + frame_interval_;
    return;
  }
  machine_.render_screen_rgb(frame_.data());
  present();
  shown_version_ = version;
  stale_ = false;
  last_present_ = now;
  last_activity_ = now;
  next_look_ = now + frame_interval_;
}

void WindowPresenter::present() {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) return;
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  SDL_Rect place = letterbox(target->w, target->h);
  SDL_BlitScaled(frame_surface_, nullptr, target, &place);
  SDL_UpdateWindowSurface(window_);
}

}  // namespace host::window
