// X's errors for the window: SDL's wake-up messages to its own window as it closes passed over.
#include "present/window/x_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace host::window {
namespace {

XErrorHandler next_handler = nullptr;

// A thread's wake-up of the pump is a message SDL sends through a connection of its own to
// the window. Sent as the pump's wait ends for another reason, it can reach the display after
// the window has closed: no fault. Every other error goes on as before (and ends the run).
int on_error(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return next_handler != nullptr ? next_handler(display, error) : 0;
}

}  // namespace

void watch_x_errors() {
  const XErrorHandler found = XSetErrorHandler(on_error);
  if (found != on_error) next_handler = found;
}

}  // namespace host::window
