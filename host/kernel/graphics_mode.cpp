// The session's graphics mode, and the observer told when it is set and left.
#include "kernel/graphics_mode.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "kernel/program_threads.h"
#include "kernel/session.h"
#include "os/vio_graphics.h"
#include "slots/installed.h"
#include "vga/adapter.h"

namespace host::kernel {
namespace {

// Decides whether the graphics mode may be set, keeps the record it was set with, and tells the
// session and the observer when it begins and ends. The record's shape, the observer's consent and
// the thread reservation are all checked before anything changes, so a refusal leaves the mode and
// its record as they were. `guard` covers the flag and the record, and is released before the
// session or the observer is called, so that an observer may ask graphics_mode_on() without
// deadlock.
std::mutex guard;
bool graphics_on = false;
VIOMODEINFO graphics_record{};
slots::Installed<GraphicsModeWatch> installed_watch;

GraphicsModeWatch& watch() { return installed_watch.get(); }

}  // namespace

GraphicsModeWatch* install_graphics_mode_watch(GraphicsModeWatch* installed) {
  return installed_watch.install(installed);
}

void set_graphics_mode_observer(GraphicsModeObserver* installed) {
  GraphicsModeWatch& w = watch();
  w.observer = installed;
  w.refused = false;
}

bool graphics_mode_refused() { return watch().refused; }

bool is_graphics_record(const VIOMODEINFO& mode) {
  return mode.length >= 3 && (mode.type & VGMT_GRAPHICS) != 0;
}

uint16_t set_graphics_mode(const VIOMODEINFO& mode) {
  const bool planar_16_colours = mode.length >= 12 && mode.colour_bits == 4 &&
                                 mode.h_res == vga::SCREEN_WIDTH &&
                                 mode.v_res == vga::SCREEN_HEIGHT;
  GraphicsModeWatch& w = watch();
  GraphicsModeObserver* shown_by = w.observer;
  if (!planar_16_colours || shown_by == nullptr) return VIO_MODE_REFUSED;
  if (!shown_by->can_show()) {
    w.refused = true;
    return VIO_MODE_REFUSED;
  }
  // A mode whose notices could find no thread waiting for them is not available: the
  // threads are started now, so that a system short of them refuses the mode, not a thread.
  if (!graphics_mode_on() && !reserve_program_threads(session::NOTICE_WAITERS))
    return VIO_MODE_REFUSED;
  vga::adapter().mode_set();
  bool entered;
  {
    std::lock_guard lock(guard);
    // Setting the mode while it is already on clears the adapter and replaces the record again,
    // but the observer is not told a second time.
    entered = !graphics_on;
    graphics_on = true;
    graphics_record = VIOMODEINFO{};
    graphics_record.length = sizeof(VIOMODEINFO);
    // Copies what follows the length field, over zeros: a record of length 12 fills the first 12
    // bytes and leaves the rest zero. The check for at least 12 keeps the subtraction from
    // wrapping.
    std::memcpy(reinterpret_cast<uint8_t*>(&graphics_record) + sizeof graphics_record.length,
                reinterpret_cast<const uint8_t*>(&mode) + sizeof mode.length,
                std::min<size_t>(mode.length, sizeof mode) - sizeof mode.length);
  }
  session::graphics_mode_set(true);
  if (entered) shown_by->graphics_mode_changed(true);
  return 0;
}

void end_graphics_mode() {
  {
    std::lock_guard lock(guard);
    // Setting a text mode over a text mode ends here, without a notice.
    if (!graphics_on) return;
    graphics_on = false;
  }
  session::graphics_mode_set(false);
  if (GraphicsModeObserver* shown_by = watch().observer) shown_by->graphics_mode_changed(false);
}

bool graphics_mode_on() {
  std::lock_guard lock(guard);
  return graphics_on;
}

VIOMODEINFO graphics_mode_record() {
  std::lock_guard lock(guard);
  return graphics_record;
}

}  // namespace host::kernel
