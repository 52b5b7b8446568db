// The window presenter wired to the emulated machine: its picture, keyboard and session.
#include <cstdlib>
#include <string>

#include "input/keyboard.h"
#include "input/line_input.h"
#include "os/session.h"
#include "present/display_lost.h"
#include "present/presenter_choice.h"
#include "present/presenter_module.h"
#include "present/window/machine.h"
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
  const Desktops desktops = named_desktops();
  // Without a desktop, SDL is not even loaded. A module that cannot be loaded has said why.
  if (desktops.drivers.empty())
    return std::make_unique<HeadlessPresenter>(
        false, "cannot open a window: no desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  auto* make_window = presenter_entry_as<decltype(maze_open_window)>("window", "maze_open_window");
  if (make_window == nullptr) return std::make_unique<HeadlessPresenter>(false);
  // clang-format off
  window::Machine machine{render_screen_rgb,
                          screen_version,
                          keyboard_press,
                          [](bool open) { keyboard().set_window_open(open); },
                          session_switch_away,
                          session_give_back,
                          [](const std::string& why) { display_lost(why); },
                          line_read};
  // clang-format on
  return std::unique_ptr<GraphicsPresenter>(
      make_window(&machine, desktops.drivers.c_str(), desktops.named_by.c_str()));
}

}  // namespace host
