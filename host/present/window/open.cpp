// The window presenter wired to the emulated machine: its screens, keyboard and session.
#include <csignal>
#include <cstdlib>
#include <string>

#include "input/keyboard.h"
#include "input/line_input.h"
#include "os/session.h"
#include "present/display_lost.h"
#include "present/presenter_choice.h"
#include "present/presenter_module.h"
#include "present/window/machine.h"
#include "text/console_font.h"
#include "text/cp437.h"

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
    desktops.named_by += (first ? "" : ", ") + std::string(variable) + "=" +
                         printable_line(value, HighBytes::escaped);
  };
  add("x11", "DISPLAY");
  add("wayland", "WAYLAND_DISPLAY");
  return desktops;
}

}  // namespace

WindowOpening open_window_presenter(const Options& options) {
  const Desktops desktops = named_desktops();
  // Without a desktop, SDL is not even loaded. A module that cannot be loaded has said why.
  if (desktops.drivers.empty()) {
    return {
        std::make_unique<HeadlessPresenter>(
            false, "cannot open a window: no desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)"),
        "", ""};
  }
  // Nor is it without the font: the screen is then shown elsewhere.
  const std::string font_path = options.font.empty() ? CONSOLE_FONT : options.font;
  std::string why;
  const std::optional<TextFont> font = read_console_font(font_path, why);
  if (!font) {
    const std::string remedy =
        options.font.empty() ? "install Debian's console-data, or choose a font with --font=FILE"
                             : "choose an 8 x 16 PC console font in PSF";
    return {nullptr,
            "its text font " + printable_line(font_path, HighBytes::escaped) + " cannot be read (" + why +
                "): " + remedy,
            ""};
  }
  auto* make_window = presenter_entry_as<decltype(maze_open_window)>("window", "maze_open_window");
  if (make_window == nullptr) return {std::make_unique<HeadlessPresenter>(false), "", ""};
  // clang-format off
  window::Machine machine{machine_screen(),
                          keyboard_press,
                          [](bool open) { keyboard().set_window_open(open); },
                          session_switch_away,
                          session_give_back,
                          [](const std::string& why) { display_lost(why); },
                          line_read,
                          [] { std::raise(SIGHUP); }};
  // clang-format on
  std::string refusal;
  std::unique_ptr<GraphicsPresenter> window(
      make_window(&machine, &*font, options.scale, options.fullscreen, desktops.drivers.c_str(),
                  desktops.named_by.c_str(), &refusal));
  return {std::move(window), "", refusal};
}

}  // namespace host
