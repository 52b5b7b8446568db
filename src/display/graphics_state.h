// The graphics mode's state, shared by the mode switch, its two watchers and the pixel writer.
#pragma once
#include <atomic>
#include <cstdint>

#include "os/vio.h"
#include "os/vio_graphics.h"

constexpr int16_t PLANE_COUNT = 4;
constexpr uint16_t PLANE_BYTES = 38400;
constexpr uint16_t MODE_RECORD_LENGTH = 34;

// The VGA registers' ports and indexes.
constexpr uint16_t SEQUENCER_INDEX = 0x3C4;
constexpr uint16_t SEQUENCER_DATA = 0x3C5;
constexpr uint16_t GRAPHICS_INDEX = 0x3CE;
constexpr uint16_t GRAPHICS_DATA = 0x3CF;
constexpr uint16_t MAP_MASK = 2;
constexpr uint16_t READ_MAP_SELECT = 4;
constexpr uint16_t GRAPHICS_MODE = 5;
constexpr uint16_t BIT_MASK = 8;

extern uint8_t* plane_save[PLANE_COUNT];
extern VIOMODEINFO saved_text_mode;
extern VIOMODEINFO graphics_mode;
extern uint8_t screen_colours[16][3];
extern VIOCOLOURREQUEST colour_request;
extern VIOPALETTEREQUEST identity_palette;
extern VIOPALETTEREQUEST blank_palette;
extern ScreenWindow screen_base;

// Set once leave_graphics holds the screen lock: from then on the watchers let every notice
// pass. A switch that comes while it still waits for the lock is served in full, so that the
// screen is the program's own when the text mode comes back.
extern std::atomic<bool> leaving_graphics;

void redraw_watcher();
void mode_watcher();
