// The two watcher threads that keep the picture across screen switches and pop-ups.
#include <cstring>

#include "display/graphics_state.h"
#include "display/port_out.h"

namespace {

// The redraw watcher's own state.
uint16_t redraw_notice;
// Rewritten at each save with the mode then in force, and set again at each redraw.
VIOMODEINFO watcher_mode;
int16_t copy_plane;
uint16_t copy_offset;
uint32_t four_bytes;

uint16_t mode_notice;

void save_planes() {
  watcher_mode.length = MODE_RECORD_LENGTH;
  VioGetMode(&watcher_mode, 0);
  for (copy_plane = 0; copy_plane < PLANE_COUNT; ++copy_plane) {
    // The four planes share the same addresses, so the one to read is selected first; its 38400
    // bytes are then copied in 9600 steps of four.
    port_out(GRAPHICS_INDEX, READ_MAP_SELECT);
    port_out(GRAPHICS_DATA, static_cast<uint16_t>(copy_plane));
    for (copy_offset = 0; copy_offset < PLANE_BYTES; copy_offset += 4) {
      four_bytes = screen_base.quad(copy_offset);
      std::memcpy(plane_save[copy_plane] + copy_offset, &four_bytes, 4);
    }
  }
}

void redraw_planes() {
  VioSetMode(&watcher_mode, 0);
  // Every colour shows as black while the planes are refilled one by one; the identity palette at
  // the end reveals the whole picture at once.
  VioSetState(&blank_palette, 0);
  VioSetState(&colour_request, 0);
  for (copy_plane = 0; copy_plane < PLANE_COUNT; ++copy_plane) {
    port_out(SEQUENCER_INDEX, MAP_MASK);
    port_out(SEQUENCER_DATA, static_cast<uint16_t>(1 << copy_plane));
    for (copy_offset = 0; copy_offset < PLANE_BYTES; copy_offset += 4) {
      std::memcpy(&four_bytes, plane_save[copy_plane] + copy_offset, 4);
      screen_base.quad(copy_offset) = four_bytes;
    }
  }
  // put_pixel does not set the map mask, so all planes must be enabled again here, or later pixels
  // would reach plane 3 alone.
  port_out(SEQUENCER_INDEX, MAP_MASK);
  port_out(SEQUENCER_DATA, 0xFF);
  VioSetState(&identity_palette, 0);
}

}  // namespace

void redraw_watcher() {
  // A redraw before any save sets the graphics mode the program entered.
  watcher_mode = graphics_mode;
  for (;;) {
    VioSavRedrawWait(NOTIFY_SAVE_AND_REDRAW, &redraw_notice, 0);
    if (leaving_graphics) continue;
    if (redraw_notice == NOTICE_SAVE) {
      save_planes();
    } else {
      redraw_planes();
    }
  }
}

void mode_watcher() {
  for (;;) {
    VioModeWait(NOTIFY_MODE_RESET, &mode_notice, 0);
    if (leaving_graphics) continue;
    VioSetMode(&graphics_mode, 0);
  }
}
