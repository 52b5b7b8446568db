// Entering and leaving the 640 x 480 x 16 graphics mode with its palette and watchers.
#include "display/display.h"
#include "display/graphics_state.h"
#include "os/dos.h"
#include "os/memory.h"

// Takes the screen from text mode to 16-colour graphics and back. enter_graphics obtains the plane
// buffers, then, holding the screen lock, switches the mode, loads the colours, clears the picture
// and starts both watcher threads. Those threads use the records and buffers kept here, so
// everything must be filled before they start. leave_graphics needs an earlier successful
// enter_graphics, which saved the text mode it sets again.
uint8_t* plane_save[PLANE_COUNT];
VIOMODEINFO saved_text_mode;
VIOMODEINFO graphics_mode;
uint8_t screen_colours[16][3];
VIOCOLOURREQUEST colour_request;
VIOPALETTEREQUEST identity_palette;
VIOPALETTEREQUEST blank_palette;
ScreenWindow screen_base;
std::atomic<bool> leaving_graphics{false};

namespace {

constexpr uint16_t WATCHER_STACK_BYTES = 32767;
uint8_t redraw_stack[WATCHER_STACK_BYTES];
uint8_t mode_stack[WATCHER_STACK_BYTES];
uint16_t redraw_thread_id;
uint16_t mode_thread_id;

uint8_t lock_status;
VIOPHYSBUF screen_buffer;
int16_t plane;
uint16_t offset;
int16_t entry;

// Releases the plane buffers obtained so far, the last one first.
void release_plane_save() {
  // Visits all four entries; those not obtained are null. It also moves plane, the counter of the
  // calling loop in enter_graphics, so that loop must return right after the call.
  for (plane = PLANE_COUNT - 1; plane >= 0; --plane) {
    huge_free(plane_save[plane]);
    plane_save[plane] = nullptr;
  }
}

// With identity, colour n uses colour register n, so the 16-entry colour table applies directly;
// without it every colour shows register 0, which is black.
void build_palette(VIOPALETTEREQUEST& request, bool identity) {
  request.length = PALETTE_REQUEST_LENGTH;
  request.type = STATE_PALETTE_REGISTERS;
  request.first = 0;
  for (entry = 0; entry < 16; ++entry) request.values[entry] = identity ? entry : 0;
}

}  // namespace

bool enter_graphics() {
  for (plane = 0; plane < PLANE_COUNT; ++plane) {
    plane_save[plane] = static_cast<uint8_t*>(huge_alloc(PLANE_BYTES, 1));
    if (plane_save[plane] == nullptr) {
      release_plane_save();
      return false;
    }
  }

  VioScrLock(SCREEN_LOCK_WAIT, &lock_status, 0);
  saved_text_mode.length = MODE_RECORD_LENGTH;
  VioGetMode(&saved_text_mode, 0);
  graphics_mode = saved_text_mode;
  graphics_mode.type = VGMT_OTHER | VGMT_GRAPHICS;
  graphics_mode.colour_bits = 4;
  graphics_mode.text_cols = 80;
  graphics_mode.text_rows = 25;
  graphics_mode.h_res = 640;
  graphics_mode.v_res = 480;
  if (VioSetMode(&graphics_mode, 0) != 0) {
    VioScrUnLock(0);
    release_plane_save();
    return false;
  }

  build_palette(blank_palette, false);
  build_palette(identity_palette, true);
  VioSetState(&identity_palette, 0);

  // Shades 0 to 14 become greys from 0 to 56 in steps of 4, which leaves entry 15 free for the red
  // of the solution.
  for (entry = 0; entry < SOLUTION_COLOUR; ++entry) {
    screen_colours[entry][0] = screen_colours[entry][1] = screen_colours[entry][2] =
        static_cast<uint8_t>(4 * entry);
  }
  screen_colours[SOLUTION_COLOUR][0] = 60;
  screen_colours[SOLUTION_COLOUR][1] = 0;
  screen_colours[SOLUTION_COLOUR][2] = 0;
  colour_request.length = COLOUR_REQUEST_LENGTH;
  colour_request.type = STATE_COLOUR_REGISTERS;
  colour_request.first = 0;
  colour_request.count = 16;
  colour_request.table = &screen_colours[0][0];
  VioSetState(&colour_request, 0);

  screen_buffer.address = VGA_WINDOW_ADDRESS;
  screen_buffer.length = VGA_WINDOW_LENGTH;
  VioGetPhysBuf(&screen_buffer, 0);
  screen_base = window_of(screen_buffer.selector);

  for (offset = 0; offset < PLANE_BYTES; ++offset) screen_base[offset] = 0;

  leaving_graphics = false;
  // The stack grows downward, so each thread is given the address just past its array.
  Dos16CreateThread(redraw_watcher, &redraw_thread_id, redraw_stack + WATCHER_STACK_BYTES);
  Dos16CreateThread(mode_watcher, &mode_thread_id, mode_stack + WATCHER_STACK_BYTES);
  VioScrUnLock(0);
  return true;
}

void leave_graphics() {
  VioScrLock(SCREEN_LOCK_WAIT, &lock_status, 0);
  // The flag goes up before the mode changes, so a watcher that tests it from then on neither
  // copies planes nor brings the graphics mode back.
  leaving_graphics = true;
  VioSetMode(&saved_text_mode, 0);
  VioScrUnLock(0);
  release_plane_save();
}
