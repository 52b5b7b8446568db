// The pixel writer: one pixel through the Bit Mask and write mode 2, under the screen lock.
#include "display/display.h"
#include "display/graphics_state.h"
#include "display/port_out.h"
#include "os/io_port.h"

namespace {

uint8_t pixel_lock_status;
uint16_t pixel_offset;
uint8_t pixel_bit;
uint8_t latched;

}  // namespace

void put_pixel(int16_t x, int16_t y, int16_t colour) {
  if (x < 0 || x >= 640 || y < 0 || y >= 480) return;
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

// Every port write of the program goes through here, the routine with I/O privilege.
void port_out(uint16_t port, uint16_t value) { io_out(port, static_cast<uint8_t>(value & 0xFF)); }
