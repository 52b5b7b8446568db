// The window's life on the main thread: events, keys, and drawing what changed.
#include "present/window/window_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "present/window/scale.h"
#include "present/window/x_errors.h"
#include "text/cp437.h"

namespace host::window {
namespace {

constexpr const char* TITLE = "Maze Generator";
constexpr int FALLBACK_REFRESH_HZ = 60;
// While the screen changes, and this long after, the window looks for changes once a frame;
// then only when woken, when the pump's time is up, or when the cursor blinks.
constexpr auto STILL_AFTER = std::chrono::seconds(1);
// How long the title says where the screen was saved.
constexpr auto NOTE_SHOWN = std::chrono::seconds(4);

constexpr KeyPress ESCAPE{27, 0x01};

}  // namespace

std::string window_title(const std::optional<std::string>& seed_line) {
  std::string title = TITLE;
  if (!seed_line) return title;
  return title + " - seed \"" + text::printable_line(*seed_line, text::HighBytes::pc_characters) +
         '"';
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

SDL_Rect usable_bounds() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
    usable = {0, 0, vga::SCREEN_WIDTH, vga::SCREEN_HEIGHT};
  return usable;
}

WindowPresenter::WindowPresenter(Machine& machine, const text::TextFont& font, WindowLook look,
                                 std::string refusal)
    : machine_(machine), frame_(machine_.screen(), font), refusal_(std::move(refusal)),
      video_started_(refusal_.empty()),
      // A finished switch changes what the window may show: the pump looks at once.
      switcher_(std::make_unique<present::SessionSwitcher>(
          [this] {
            machine_.session_switch_away();
            interrupt();
          },
          [this] {
            machine_.session_give_back();
            interrupt();
          })) {
  if (video_started_) open_window(look);
}

WindowPresenter::~WindowPresenter() {
  // The switcher's last give-back wakes the pump through SDL, which must still be running.
  switcher_.reset();
  if (!video_started_) return;
  if (window_ != nullptr) {
    wake_event_ = 0;
    window_closing(window_);
    SDL_DestroyWindow(window_);
    machine_.keyboard_window_open(false);
  }
  SDL_FreeSurface(frame_surface_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowPresenter::open_window(WindowLook look) {
  scale_ = look.scale;
  const uint32_t flags =
      SDL_WINDOW_RESIZABLE | (look.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             vga::SCREEN_WIDTH * scale_, vga::SCREEN_HEIGHT * scale_, flags);
  if (window_ == nullptr) return;
  title_ = TITLE;
  follow_title();
  frame_surface_ = SDL_CreateRGBSurfaceWithFormat(0, vga::SCREEN_WIDTH, vga::SCREEN_HEIGHT, 32,
                                                  SDL_PIXELFORMAT_RGB888);
  SDL_DisplayMode mode;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  const bool rate_known = SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
  frame_interval_ = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) /
                    (rate_known ? mode.refresh_rate : FALLBACK_REFRESH_HZ);
  SDL_RaiseWindow(window_);
  machine_.keyboard_window_open(true);
  wake_event_ = SDL_RegisterEvents(1);
}

void WindowPresenter::graphics_mode_changed(bool graphics) {
  graphics_.store(graphics);
  interrupt();
}

void WindowPresenter::interrupt() {
  const uint32_t type = wake_event_.load();
  if (type == 0 || type == static_cast<uint32_t>(-1)) {
    wait_.interrupt();
    return;
  }
  // One wake event at a time: each one that SDL hands on to a waiting pump is a message
  // through the display, which may be gone while the run ends.
  if (x_connection_lost() || wake_pending_.exchange(true)) return;
  SDL_Event event{};
  event.type = type;
  SDL_PushEvent(&event);
}

void WindowPresenter::pump(int timeout_ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0, timeout_ms));
  if (window_ == nullptr) {
    wait_.wait_until(deadline);
    return;
  }
  // Events that wait are handled even when the time is up, and the last look is after them.
  for (bool woken = false, time_up = false;;) {
    follow_title();
    refresh(Clock::now(), woken ? Look::now : Look::when_due);
    if (woken || time_up) return;
    const auto now = Clock::now();
    const auto until = std::max(now, std::min(deadline, next_look(now)));
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - now);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(wait.count())) != 0) {
      do {
        woken = handle(event) || woken;
      } while (SDL_PollEvent(&event) != 0);
    }
    time_up = Clock::now() >= deadline;
  }
}

WindowPresenter::Clock::time_point WindowPresenter::next_look(Clock::time_point now) const {
  // While the screen is away, or on its way, only the switcher's wake brings it back.
  if (!switcher_->settled_shown()) return Clock::time_point::max();
  const auto next_frame = std::max(now, last_look_ + frame_interval_);
  auto next = Clock::time_point::max();
  if (stale_ || now - last_change_ < STILL_AFTER) next = next_frame;
  if (!note_.empty()) next = std::min(next, std::max(note_until_, now));
  if (const auto blink = frame_.next_blink(now))
    next = std::min(next, std::max(*blink, next_frame));
  return next;
}

bool WindowPresenter::handle(const SDL_Event& event) {
  if (event.type == wake_event_.load()) {
    wake_pending_ = false;
    return true;
  }
  switch (event.type) {
    case SDL_KEYDOWN:
      if (toggles_fullscreen(event.key.keysym)) {
        if (event.key.repeat == 0) toggle_fullscreen();
      } else if (saves_screen(event.key.keysym)) {
        if (event.key.repeat == 0) save_screen();
      } else if (auto key = keys_.key_down(event.key.keysym)) {
        press(*key);
      }
      break;
    case SDL_TEXTINPUT:
      for (KeyPress key : keys_.text(event.text.text)) press(key);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID == SDL_GetWindowID(window_))
        return handle_window_event(event.window);
      break;
    default: break;  // SDL_QUIT follows the window's close request, which is handled already
  }
  return false;
}

bool WindowPresenter::handle_window_event(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: switcher_->want_shown(false); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      switcher_->want_shown(true);
      stale_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: stale_ = true; break;
    case SDL_WINDOWEVENT_CLOSE:
      if (!graphics_.load()) {
        // Before the picture no key of the program's ends it: the window's end is the run's.
        machine_.hang_up();
        return true;
      }
      // The program ends its run on this key; a minimised screen must be back for it to do so.
      closed_ = true;
      switcher_->want_shown(true);
      press(ESCAPE);
      break;
    default: break;
  }
  return false;
}

void WindowPresenter::press(KeyPress key) {
  machine_.keyboard_press(key.char_code, key.scan_code);
  // The program is likely to answer a key at once: the window looks for it.
  last_change_ = Clock::now();
}

void WindowPresenter::follow_title() {
  std::string title = window_title(machine_.seed_line());
  if (!note_.empty() && Clock::now() < note_until_) {
    title = std::string(TITLE) + " - " + note_;
  } else {
    note_.clear();
  }
  if (title == title_) return;
  title_ = title;
  SDL_SetWindowTitle(window_, title_.c_str());
}

void WindowPresenter::save_screen() {
  // What is saved is what the window shows now.
  refresh(Clock::now(), Look::now);
  std::string why;
  const std::string path = machine_.save_screen(frame_.indices(), frame_.palette(), why);
  note_ = path.empty() ? "cannot save the screen: " + why : "saved as " + path;
  note_until_ = Clock::now() + NOTE_SHOWN;
  follow_title();
}

void WindowPresenter::toggle_fullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  stale_ = true;
}

void WindowPresenter::refresh(Clock::time_point now, Look look) {
  // While the screen is away, or on its way, the adapter holds another session's picture.
  if (!switcher_->settled_shown()) return;
  if (look == Look::when_due && !stale_ && now < last_look_ + frame_interval_) return;
  last_look_ = now;
  const present::FrameUpdate update = frame_.update(graphics_.load(), now);
  if (update.screen_moved) last_change_ = now;
  if (stale_ || !update.changed.empty()) present(update.changed);
}

void WindowPresenter::present(present::Area changed) {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr || frame_surface_ == nullptr) return;
  std::array<uint32_t, 16> colours{};
  for (size_t i = 0; i < colours.size(); ++i) {
    const auto& [red, green, blue] = frame_.palette()[i];
    colours[i] = SDL_MapRGB(frame_surface_->format, red, green, blue);
  }
  for (int y = changed.y; y < changed.y + changed.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(frame_surface_->pixels) +
                                            static_cast<size_t>(y) * frame_surface_->pitch);
    const uint8_t* indices = frame_.indices().data() + static_cast<size_t>(y) * vga::SCREEN_WIDTH;
    for (int x = changed.x; x < changed.x + changed.width; ++x) row[x] = colours[indices[x]];
  }
  SDL_Rect place = letterbox(target->w, target->h);
  const int factor = place.w / vga::SCREEN_WIDTH;
  if (stale_ || factor * vga::SCREEN_WIDTH != place.w) {
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_BlitScaled(frame_surface_, nullptr, target, &place);
    SDL_UpdateWindowSurface(window_);
    stale_ = false;
    return;
  }
  SDL_Rect from{changed.x, changed.y, changed.width, changed.height};
  SDL_Rect to{place.x + changed.x * factor, place.y + changed.y * factor, changed.width * factor,
              changed.height * factor};
  SDL_BlitScaled(frame_surface_, &from, target, &to);
  SDL_UpdateWindowSurfaceRects(window_, &to, 1);
}

}  // namespace host::window
