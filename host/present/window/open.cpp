// The window presenter wired to the emulated machine: its picture, keyboard and session.
#include <cstdlib>
#include <string>

#include "input/keyboard.h"
#include "os/session.h"
#include "present/display_lost.h"
#include "present/presenter_choice.h"
#include "present/presenter_module.h"
#include "present/window/machine.h"
#include "vga/picture.h"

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

}  // namespace

std::unique_ptr<GraphicsPresenter> open_window_presenter() {
  const std::string drivers = desktop_drivers();
  // Without a desktop, SDL is not even loaded.
  auto* make_window = drivers.empty() ? nullptr
                                      : presenter_entry_as<decltype(maze_open_window)>(
                                            "window", "maze_open_window");
  if (make_window == nullptr) return std::make_unique<HeadlessPresenter>(false);
  window::Machine machine{render_screen_rgb,   screen_version,
                          keyboard_press,      [](bool open) { keyboard().set_window_open(open); },
                          session_switch_away, session_give_back,
                          [](const std::string& why) { display_lost(why); }};
  return std::unique_ptr<GraphicsPresenter>(make_window(&machine, drivers.c_str()));
}

}  // namespace host
