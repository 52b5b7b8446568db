// What the window presenter needs from the emulated machine, and the entry of its module.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "present/presenter.h"

namespace host {

// The window presenter. Call it on the process's main thread, which must make every later
// call but can_show() as well: SDL's video is started here and used on this thread only.
// When no display can be reached (neither DISPLAY nor WAYLAND_DISPLAY is set, SDL's video
// does not start, or the presenter's module cannot be loaded) it refuses the graphics mode:
// can_show() is false, and refusal() says why.
std::unique_ptr<GraphicsPresenter> open_window_presenter();

}  // namespace host

namespace host::window {

// What the window needs from the emulated machine (the host's functions in the program;
// stand-ins in tests).
struct Machine {
  std::function<void(uint8_t*)> render_screen_rgb;
  std::function<uint64_t()> screen_version;
  std::function<void(uint8_t, uint8_t)> keyboard_press;
  std::function<void(bool)> keyboard_window_open;  // the window feeds the keyboard, or no more
  std::function<void()> session_switch_away;
  std::function<void()> session_give_back;
  std::function<void(const std::string& why)> display_lost;  // ends the run in order
  std::function<std::optional<std::string>()> seed_line;     // once the program has read it
};

}  // namespace host::window

// The window module's entry (maze_window.so, with SDL2): a window presenter on the first of
// `drivers` (SDL's names, comma separated) whose video starts, taking over the machine.
// `named_by` names the variables that name those desktops, for the reason of a refusal.
extern "C" host::GraphicsPresenter* maze_open_window(host::window::Machine* machine,
                                                     const char* drivers, const char* named_by);
