// The session's graphics mode: when it may be set, its record, and the observer behind it.
#pragma once
#include <atomic>

#include "os/vio.h"

namespace host::kernel {

// What shows the graphics mode on this host. The host installs one; without it the
// graphics mode is refused.
class GraphicsModeObserver {
 public:
  virtual ~GraphicsModeObserver() = default;
  // Any thread: may the graphics mode be set now? VioSetMode refuses it otherwise.
  virtual bool can_show() = 0;
  // The program has set the graphics mode (true) or the text mode again (false); called
  // from VioSetMode, on the program's thread, while it holds the screen.
  virtual void graphics_mode_changed(bool graphics) = 0;
};

void set_graphics_mode_observer(GraphicsModeObserver* observer);
// Any thread: whether the observer installed last has refused the graphics mode.
bool graphics_mode_refused();

// The observer of one machine, and whether it has refused the graphics mode.
struct GraphicsModeWatch {
  std::atomic<GraphicsModeObserver*> observer{nullptr};
  std::atomic<bool> refused{false};
};
// From now on the observer's functions above and the mode's setting reach this one (a
// Machine's, which outlives the installation); null: the process's own again, from its first
// use. Returns the one installed before. The mode itself and its record are the session's,
// as the adapter is the process's.
GraphicsModeWatch* install_graphics_mode_watch(GraphicsModeWatch* watch);

// Whether a mode record asks for a graphics mode; VioSetMode hands those to set_graphics_mode.
bool is_graphics_record(const VIOMODEINFO& mode);
// Sets the 640 x 480 x 16 mode when the observer can show it now: the adapter as after a
// mode set (registers, palette, colours, cleared planes). VIO_MODE_REFUSED otherwise.
uint16_t set_graphics_mode(const VIOMODEINFO& mode);
// A text mode is set: the graphics mode, if on, ends, and the observer hears of it.
void end_graphics_mode();

// Any thread.
bool graphics_mode_on();
// The record the graphics mode was last set with (length 34).
VIOMODEINFO graphics_mode_record();

}  // namespace host::kernel
