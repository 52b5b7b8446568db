// The seam between the emulated machine and whatever shows its graphics screen on this host.
#pragma once
#include <cstdint>

namespace host {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int FRAME_BYTES = SCREEN_WIDTH * SCREEN_HEIGHT * 3;

// A presenter shows the graphics screen (a window, the terminal, or nothing at all).
// The host's main thread owns it: pump() and its destruction come from the main thread,
// can_show() and graphics_mode_changed() from the thread that sets the mode.
class GraphicsPresenter {
 public:
  virtual ~GraphicsPresenter() = default;
  // Any thread: may the graphics mode be set now? VioSetMode refuses it otherwise.
  virtual bool can_show() = 0;
  // Any thread: does the screen, once shown, appear where a person sees it (a window, the
  // terminal)? Then the keys after the picture are awaited from that person.
  virtual bool seen_by_a_person() = 0;
  // Any thread: the program has set the graphics mode (true) or the text mode again
  // (false); called from VioSetMode, on the program's thread, while it holds the screen.
  virtual void graphics_mode_changed(bool graphics) = 0;
  // Waits at most timeout_ms for host events, handles them, and shows the adapter's
  // picture if it changed since it was last shown.
  virtual void pump(int timeout_ms) = 0;
};

// Provided by the emulated adapter: the picture it shows now, as 640 x 480 RGB bytes
// (each pixel's colour index through the palette and colour registers, each 6-bit
// component c as (c * 255 + 31) / 63), and a counter that moves whenever it may have changed.
void render_screen_rgb(uint8_t* rgb);
uint64_t screen_version();

// Provided by the keyboard: a presenter's key press, as the program reads it
// (its character code, or 0 / 224 for a key without one).
void keyboard_press(uint8_t char_code, uint8_t scan_code);

// Provided by the session model: the program's screen is switched away from it (the
// program's save runs) or given back (its redraw runs). Both return once done.
void session_switch_away();
void session_give_back();

}  // namespace host
