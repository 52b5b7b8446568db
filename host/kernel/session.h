// The session model: who owns the screen, the screen lock, and the notices to the program.
#pragma once
#include <cstdint>

#include "os/session_lock.h"

namespace host::kernel {

// A pop-up takes the screen (once the lock is free) and ends; at its end the thread waiting
// in VioModeWait is told to set its mode again, and lock requests go through once it has.
// Nothing on this host raises a pop-up: the tests do, since the program's mode watcher waits
// for the notice it ends with, and the model must deliver it as the system would.
void session_pop_up();

// The session ends (the program has returned, or a test is over): every thread the program
// started leaves its wait for a notice, or the wait it comes to next, and ends; once all
// have ended, a new session begins in which nobody has waited for notices yet.
void end_session();

// The program's screen is switched away from it (the program's save runs) or given back
// (its redraw runs), as a presenter's window is minimised and restored. Both return once done.
void session_switch_away();
void session_give_back();
// The process stops (Ctrl+Z): the program's screen is switched away unless it already is, or
// is on its way there. True when this call switched it; session_give_back() is then due
// when the process goes on.
bool session_set_aside();

}  // namespace host::kernel

// Shared with the screen lock's inline path in os/session_lock.h.
namespace host::session {

// In the graphics mode the notices go to threads that wait for them, one for the saves and
// redraws and one for the mode resets.
constexpr int NOTICE_WAITERS = 2;

// The services' side of the model: VioSavRedrawWait's and VioModeWait's here, the screen
// lock's (VioScrLock, VioScrUnLock) word and fast path in os/session_lock.h.

// The next notice for this thread. The first thread to wait is the one told; any other
// waits until the session ends, and so does the first once a text mode is set.
int wait_save_redraw();
int wait_mode_reset();

// VioSetMode has set the graphics mode (true) or a text mode (false). While the graphics
// mode is on, every switch and pop-up goes through the program's waiting threads; setting
// a text mode ends their registration, so that threads still waiting hear nothing more.
void graphics_mode_set(bool graphics);

}  // namespace host::session
