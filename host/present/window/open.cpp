// The window presenter wired to the emulated machine: its picture, keyboard and session.
#include <cstdlib>

#include "present/window/window_presenter.h"

namespace host {
namespace {

bool display_named() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<GraphicsPresenter> open_window_presenter() {
  window::Machine machine{render_screen_rgb, screen_version, keyboard_press,
                          session_switch_away, session_give_back};
  const bool video = display_named() && window::start_video();
  return std::make_unique<window::WindowPresenter>(std::move(machine), video);
}

}  // namespace host
