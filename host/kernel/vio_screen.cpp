// The notices of screen switches and pop-ups, over the session model.
#include "kernel/session.h"
#include "os/vio_graphics.h"

uint16_t VioSavRedrawWait(uint16_t request, uint16_t* notice, uint16_t) {
  if (request != NOTIFY_SAVE_AND_REDRAW) return VIO_BAD_REQUEST;
  *notice = static_cast<uint16_t>(host::session::wait_save_redraw());
  return 0;
}

uint16_t VioModeWait(uint16_t request, uint16_t* notice, uint16_t) {
  if (request != NOTIFY_MODE_RESET) return VIO_BAD_REQUEST;
  *notice = static_cast<uint16_t>(host::session::wait_mode_reset());
  return 0;
}
