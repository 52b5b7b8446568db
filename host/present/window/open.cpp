// The window presenter wired to the emulated machine: its screens, keyboard and session.
#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "input/keyboard.h"
#include "os/session.h"
#include "present/window/console_font.h"
#include "present/window/scale.h"
#include "present/window/window_presenter.h"

namespace host {
namespace {

bool named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// The desktops that the environment names: only a window on one of them will do, never a
// console's whole screen through the kernel's display driver.
std::string desktop_drivers() {
  std::string drivers;
  if (named("DISPLAY")) drivers = "x11";
  if (named("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

window::Machine the_machine() {
  return {
      machine_screen(),    keyboard_press,    [](bool open) { keyboard().set_window_open(open); },
      session_switch_away, session_give_back, [] { std::raise(SIGHUP); }};
}

WindowOpening opened(const TextFont& font, window::WindowLook look, bool video_started) {
  return {std::make_unique<window::WindowPresenter>(the_machine(), font, look, video_started), "",
          ""};
}

}  // namespace

WindowOpening open_window_presenter(const Options& options) {
  const std::string drivers = desktop_drivers();
  if (drivers.empty()) {
    return opened(TextFont{}, {}, false);
  }
  std::string why;
  const std::string font_path = options.font.empty() ? window::CONSOLE_FONT : options.font;
  const std::optional<TextFont> font = window::read_console_font(font_path, why);
  if (!font) {
    const std::string remedy =
        options.font.empty() ? "install Debian's console-data, or choose a font with --font=FILE"
                             : "choose an 8 x 16 PC console font in PSF";
    return {nullptr, "its text font " + font_path + " cannot be read (" + why + "): " + remedy, ""};
  }
  if (!window::start_video(drivers.c_str())) {
    return opened(*font, {}, false);
  }
  const SDL_Rect usable = window::usable_bounds();
  const std::optional<int> scale = window::window_scale(options.scale, usable.w, usable.h);
  if (!scale) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, "",
            "--scale=" + std::to_string(options.scale) + " makes the window " +
                std::to_string(SCREEN_WIDTH * options.scale) + " x " +
                std::to_string(SCREEN_HEIGHT * options.scale) + " pixels, but this desktop has " +
                std::to_string(usable.w) + " x " + std::to_string(usable.h) + " free for it"};
  }
  return opened(*font, {*scale, options.fullscreen}, true);
}

}  // namespace host
