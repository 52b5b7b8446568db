// The screen lock and the notices of screen switches and pop-ups, over the session model.
#include "os/session.h"
#include "os/vio_graphics.h"

uint16_t VioScrLock(uint16_t wait, uint8_t* status, uint16_t) {
  *status = host::session::lock(wait == SCREEN_LOCK_WAIT) ? SCREEN_LOCKED : SCREEN_NOT_LOCKED;
  return 0;
}

uint16_t VioScrUnLock(uint16_t) {
  host::session::unlock();
  return 0;
}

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
