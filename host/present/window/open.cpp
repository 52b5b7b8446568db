// The window presenter wired to the emulated machine: its picture, keyboard and session.
#include <SDL_error.h>

#include <cstdlib>
#include <string>

#include "input/keyboard.h"
#include "input/line_input.h"
#include "os/session.h"
#include "present/window/window_presenter.h"
#include "vga/picture.h"

namespace host {
namespace {

// The desktops that the environment names: only a window on one of them will do, never a
// console's whole screen through the kernel's display driver. SDL's names for their
// drivers (comma separated, as SDL takes them), and the variables that name them.
struct Desktops {
  std::string drivers;
  std::string named_by;
};

Desktops named_desktops() {
  Desktops desktops;
  const auto add = [&](const char* driver, const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return;
    const bool first = desktops.drivers.empty();
    desktops.drivers += (first ? "" : ",") + std::string(driver);
    desktops.named_by += (first ? "" : ", ") + std::string(variable) + "=" + value;
  };
  add("x11", "DISPLAY");
  add("wayland", "WAYLAND_DISPLAY");
  return desktops;
}

}  // namespace

std::unique_ptr<GraphicsPresenter> open_window_presenter() {
  // clang-format off
  window::Machine machine{render_screen_rgb,
                          screen_version,
                          keyboard_press,
                          [](bool open) { keyboard().set_window_open(open); },
                          session_switch_away,
                          session_give_back,
                          line_read};
  // clang-format on
  const Desktops desktops = named_desktops();
  std::string refusal;
  if (desktops.drivers.empty())
    refusal = "cannot open a window: no desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  else if (!window::start_video(desktops.drivers.c_str()))
    refusal = "cannot open a window: the display cannot be opened (" + desktops.named_by +
              "): " + SDL_GetError();
  return std::make_unique<window::WindowPresenter>(std::move(machine), std::move(refusal));
}

}  // namespace host
