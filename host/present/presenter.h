// The seam between the emulated machine and whatever shows its graphics screen on this host.
#pragma once
#include "os/graphics_mode.h"
#include "vga/plane_memory.h"

namespace host {

using vga::SCREEN_HEIGHT;
using vga::SCREEN_WIDTH;
constexpr int FRAME_BYTES = SCREEN_WIDTH * SCREEN_HEIGHT * 3;

// A presenter shows the graphics screen (a window, the terminal, or nothing at all) and is
// the observer of the graphics mode while it is in use. The host's main thread owns it:
// pump() and its destruction come from the main thread, can_show() and
// graphics_mode_changed() from the thread that sets the mode, wake() from any thread.
class GraphicsPresenter : public GraphicsModeObserver {
 public:
  // Any thread: does the screen, once shown, appear where a person sees it (a window, the
  // terminal)? Then the keys after the picture are awaited from that person.
  virtual bool seen_by_a_person() = 0;
  // Waits at most timeout_ms for host events or a wake(), handles them, and shows the
  // adapter's picture if it changed since it was last shown.
  virtual void pump(int timeout_ms) = 0;
  // The pump() under way returns once it has shown the screen as it is now, or else the
  // next one does.
  virtual void wake() = 0;
  // Whether it shows the text screen as well, from the start (a window does): the text
  // screen then has the size it shows, and the keys typed there drive the dialogue.
  virtual bool shows_text_screen() { return false; }
};

}  // namespace host
