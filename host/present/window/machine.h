// What the window presenter needs from the emulated machine, and the entry of its module.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "options.h"
#include "present/presenter.h"
#include "present/screen_frame.h"
#include "text/psf_font.h"

namespace host {

struct WindowOpening {
  // Without a desktop, one that refuses the graphics mode (can_show() is false, refusal()
  // says why); none when the window cannot be used.
  std::unique_ptr<present::GraphicsPresenter> presenter;
  std::string unusable;  // why the window cannot show the screen: its font cannot be read
  std::string refusal;   // what the options ask that this desktop cannot give
};

// The window presenter on the desktop that the environment names (DISPLAY or
// WAYLAND_DISPLAY), its window open and showing the text screen. Call it on the process's
// main thread, which must make every later call but can_show() and interrupt() as well:
// SDL's video is started here and used on this thread only. When no display can be reached
// (no desktop is named, SDL's video does not start, or the presenter's module cannot be
// loaded) it refuses the graphics mode.
WindowOpening open_window_presenter(const Options& options);
// Why the window that the options insist on cannot be had at all (no desktop is named), to
// be told before the run begins; empty when it may be.
std::string window_refused_at_start(const Options& options);
// Where nobody reads standard error and a desktop is named, the reasons told so far in a
// message box there, titled with the program's name, one a line; returns once the person
// has dismissed it. Nothing is shown when no reason was told, or the box cannot be.
void show_reasons_on_desktop();

}  // namespace host

namespace host::window {

// What the window needs from the emulated machine: the host's own in the program (open.cpp),
// stand-ins in tests. Called on the window's thread, but for the session's two, which the
// window's session switcher calls on a thread of its own.
class Machine {
 public:
  virtual ~Machine() = default;

  // The text screen and the adapter's picture, as the window draws them.
  virtual present::ScreenSource screen() = 0;
  // A key pressed in the window, as the program reads it (its character code, or 0 / 224).
  virtual void keyboard_press(uint8_t char_code, uint8_t scan_code) = 0;
  // The window feeds the keyboard from now on (true), or no more.
  virtual void keyboard_window_open(bool open) = 0;
  // The program's screen switched away as the window is minimised, and given back; both
  // return once done.
  virtual void session_switch_away() = 0;
  virtual void session_give_back() = 0;
  // The display is gone: ends the run in order.
  virtual void display_lost(const std::string& why) = 0;
  // The window was closed before the graphics mode: the run ends as on a terminal's hang-up.
  virtual void hang_up() = 0;
  // The line the program read, once it has.
  virtual std::optional<std::string> seed_line() = 0;
  // The screen as shown (its colour indices and palette) saved as --screenshot would save
  // it, for the person at the window: the file's path, or empty with why not.
  virtual std::string save_screen(const std::vector<uint8_t>& indices,
                                  const present::ScreenPalette& palette, std::string& why) = 0;
};

}  // namespace host::window

// The window module's entry (maze_window.so, with SDL2): a window presenter on the first of
// `drivers` (SDL's names, comma separated) whose video starts, taking over `machine` (which
// outlives it), drawing the text screen in `font`; its window `scale` times 640 x 480 (0: the
// largest that fits the desktop), on the whole screen with `fullscreen`. `named_by` names the
// variables that name those desktops, for the reason of a refusal. Null, with the reason in
// `refusal`, when the desktop has no room for the scale asked for.
extern "C" host::present::GraphicsPresenter* maze_open_window(
    host::window::Machine* machine, const host::text::TextFont* font, int scale, bool fullscreen,
    const char* drivers, const char* named_by, std::string* refusal);
// The module's message box on the first of `drivers` whose video starts: `text` under
// `title`, until the person dismisses it.
extern "C" void maze_show_message(const char* drivers, const char* title, const char* text);
