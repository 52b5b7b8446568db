// The pixel writer, inline so that the painter's span loop runs it without a call.
#pragma once
#include <cstdint>

#include "display/graphics_state.h"
#include "display/port_out.h"

// The pixel writer's working values (display/pixel.cpp).
extern uint8_t pixel_lock_status;
extern uint16_t pixel_offset;
extern uint8_t pixel_bit;
extern uint8_t latched;

// One pixel on the screen through the Bit Mask and write mode 2, under the screen lock; x and
// y must lie on the screen (put_pixel tests them; the painter clips its spans instead).
[[gnu::always_inline]] inline void write_pixel(int16_t x, int16_t y, int16_t colour) {
  VioScrLock(SCREEN_LOCK_WAIT, &pixel_lock_status, 0);
  pixel_offset = static_cast<uint16_t>(80 * y + x / 8);
  pixel_bit = static_cast<uint8_t>(0x80 >> (x % 8));
  port_out(GRAPHICS_INDEX, BIT_MASK);
  port_out(GRAPHICS_DATA, pixel_bit);
  port_out(GRAPHICS_INDEX, GRAPHICS_MODE);
  port_out(GRAPHICS_DATA, 2);
  latched = screen_base[pixel_offset];  // the read loads the four latches; the value is unused
  screen_base[pixel_offset] = static_cast<uint8_t>(colour);
  port_out(GRAPHICS_INDEX, GRAPHICS_MODE);
  port_out(GRAPHICS_DATA, 0);
  port_out(GRAPHICS_INDEX, BIT_MASK);
  port_out(GRAPHICS_DATA, 0xFF);
  VioScrUnLock(0);
}

// One pixel, or nothing off the screen.
inline void put_pixel(int16_t x, int16_t y, int16_t colour) {
  if (x < 0 || x >= 640 || y < 0 || y >= 480) return;
  write_pixel(x, y, colour);
}
