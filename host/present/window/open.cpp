// The window presenter wired to the emulated machine: its screens, keyboard and session.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "input/keyboard.h"
#include "input/line_input.h"
#include "kernel/session.h"
#include "present/display_lost.h"
#include "present/failure_reasons.h"
#include "present/picture_name.h"
#include "present/presenter_choice.h"
#include "present/presenter_module.h"
#include "present/screenshot.h"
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
                         text::printable_line(value, text::HighBytes::escaped);
  };
  add("x11", "DISPLAY");
  add("wayland", "WAYLAND_DISPLAY");
  return desktops;
}

// F12 in the window: the screen into the desktop's pictures folder (XDG_PICTURES_DIR, else
// the home folder) as maze-SEED.png, the seed line as the screenshot's Seed text shows it
// (a slash as \x2f); a number is added where that name is taken.
std::string save_screen_to_pictures(const std::vector<uint8_t>& indices,
                                    const present::ScreenPalette& palette, std::string& why) {
  const char* pictures = std::getenv("XDG_PICTURES_DIR");
  const char* home = std::getenv("HOME");
  const std::string folder = pictures != nullptr && *pictures != '\0' ? pictures
                             : home != nullptr && *home != '\0'       ? home
                                                                      : ".";
  const std::optional<std::string> seed = input::line_read();
  const std::string name = present::picture_name(seed);
  std::string path = folder + "/" + name + ".png";
  for (int number = 2; access(path.c_str(), F_OK) == 0; ++number)
    path = folder + "/" + name + "-" + std::to_string(number) + ".png";
  if (!present::write_screenshot(path, indices, palette, seed.value_or(""), why)) return "";
  return path;
}

// The emulated machine as the window sees it. It keeps nothing of its own, so one serves
// every window, and outlives them all.
class HostMachine final : public window::Machine {
 public:
  present::ScreenSource screen() override { return present::machine_screen_source(); }
  void keyboard_press(uint8_t char_code, uint8_t scan_code) override {
    host::input::keyboard_press(char_code, scan_code);
  }
  void keyboard_window_open(bool open) override { input::keyboard().set_window_open(open); }
  void session_switch_away() override { host::kernel::session_switch_away(); }
  void session_give_back() override { host::kernel::session_give_back(); }
  void display_lost(const std::string& why) override { host::present::display_lost(why); }
  void hang_up() override { std::raise(SIGHUP); }
  std::optional<std::string> seed_line() override { return input::line_read(); }
  std::string save_screen(const std::vector<uint8_t>& indices,
                          const present::ScreenPalette& palette, std::string& why) override {
    return save_screen_to_pictures(indices, palette, why);
  }
};

constexpr const char* NO_DESKTOP =
    "cannot open a window: no desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)";

}  // namespace

WindowOpening open_window_presenter(const Options& options) {
  const Desktops desktops = named_desktops();
  // Without a desktop, SDL is not even loaded. A module that cannot be loaded has said why.
  if (desktops.drivers.empty()) {
    return {std::make_unique<present::HeadlessPresenter>(present::HeadlessPresenter::Mode::refused,
                                                         NO_DESKTOP),
            "", ""};
  }
  // Nor is it without the font: the screen is then shown elsewhere.
  const std::string font_path = options.font.empty() ? text::CONSOLE_FONT : options.font;
  std::string why;
  const std::optional<text::TextFont> font = text::read_console_font(font_path, why);
  if (!font) {
    const std::string remedy =
        options.font.empty() ? "install Debian's console-data, or choose a font with --font=FILE"
                             : "choose an 8 x 16 PC console font in PSF";
    return {nullptr,
            "its text font " + text::printable_line(font_path, text::HighBytes::escaped) +
                " cannot be read (" + why + "): " + remedy,
            ""};
  }
  auto* make_window =
      present::presenter_entry_as<decltype(maze_open_window)>("window", "maze_open_window");
  if (make_window == nullptr)
    return {std::make_unique<present::HeadlessPresenter>(present::HeadlessPresenter::Mode::refused),
            "", ""};
  static HostMachine machine;
  std::string refusal;
  std::unique_ptr<present::GraphicsPresenter> window(
      make_window(&machine, &*font, options.scale, options.fullscreen, desktops.drivers.c_str(),
                  desktops.named_by.c_str(), &refusal));
  return {std::move(window), "", refusal};
}

std::string window_refused_at_start(const Options& options) {
  const bool insisted = options.display == Display::window;
  return insisted && named_desktops().drivers.empty() ? NO_DESKTOP : "";
}

void show_reasons_on_desktop() {
  const std::vector<std::string> reasons = present::reasons_told();
  if (reasons.empty() || !present::standard_error_unread()) return;
  const Desktops desktops = named_desktops();
  if (desktops.drivers.empty()) return;
  auto* show =
      present::presenter_entry_as<decltype(maze_show_message)>("window", "maze_show_message");
  if (show == nullptr) return;
  std::string text;
  for (const std::string& reason : reasons) text += (text.empty() ? "" : "\n") + reason;
  show(desktops.drivers.c_str(), "maze", text.c_str());
}

}  // namespace host
