// The seam between the emulated machine and whatever shows its graphics screen on this host.
#pragma once
#include <string>

#include "kernel/graphics_mode.h"
#include "os/display_bus.h"

namespace host::present {

using vga::SCREEN_HEIGHT;
using vga::SCREEN_WIDTH;
constexpr int FRAME_BYTES = SCREEN_WIDTH * SCREEN_HEIGHT * 3;

// A presenter shows the graphics screen (a window, the terminal, or nothing at all) and is
// the observer of the graphics mode while it is in use. The host's main thread owns it:
// pump() and its destruction come from the main thread, can_show() and
// graphics_mode_changed() from the thread that sets the mode.
class GraphicsPresenter : public kernel::GraphicsModeObserver {
 public:
  // Any thread: does the screen, once shown, appear where a person sees it (a window, the
  // terminal)? Then the keys after the picture are awaited from that person.
  virtual bool seen_by_a_person() = 0;
  // Waits at most timeout_ms for host events, handles them, and shows the adapter's
  // picture if it changed since it was last shown.
  virtual void pump(int timeout_ms) = 0;
  // Main thread: the process stops, and what the presenter shows on the terminal is taken
  // down for the shell (set_aside), or goes on, and it is shown again as it was (resume). A
  // window stays as it is.
  virtual void set_aside() {}
  virtual void resume() {}
  // Any thread: the wait of the pump() under way, or else of the next one, ends at once,
  // once the screen as it is now is shown (the program has asked for the screen to be
  // shown, or has ended, or the text screen has changed).
  virtual void interrupt() = 0;
  // Main thread: whether the graphics screen is drawn on the terminal in place of the text
  // screen, which is drawn again whole once it is not.
  virtual bool covers_terminal_text() const { return false; }
  // Why can_show() is false, in a few words for the user; empty while it can show, or when
  // the reason has been told already.
  virtual std::string refusal() const { return {}; }
  // Whether it shows the text screen as well, from the start (a window does): the text
  // screen then has the size it shows, and the keys typed there drive the dialogue.
  virtual bool shows_text_screen() { return false; }
  // Any thread: the person has closed what shows the screen; the run under way is the last
  // one of a series (--again).
  virtual bool closed_by_person() const { return false; }
};

}  // namespace host::present
