// Palette and colour registers, and the window onto display memory.
#include <cstring>

#include "os/vio_graphics.h"
#include "vga/adapter.h"

namespace {

// The one selector handed out: the window of the adapter's display memory.
constexpr uint16_t VGA_WINDOW_SELECTOR = 0x00A7;

// The request's length gives the number of registers: 6 bytes come before the values, then two for
// each, so a length of 10 sets (10 - 6) / 2 = 2 registers. A length of exactly 6 sets none and
// succeeds.
uint16_t set_palette(const VIOPALETTEREQUEST& request) {
  if (request.length < 6 || request.length > PALETTE_REQUEST_LENGTH || request.length % 2) {
    return VIO_BAD_REQUEST;
  }
  const int count = (request.length - 6) / 2;
  // Checked before the loop, so that a refused request leaves the palette as it was.
  if (request.first + count > host::vga::PALETTE_SIZE) return VIO_BAD_REQUEST;
  for (int i = 0; i < count; ++i) {
    host::vga::adapter().set_palette(request.first + i, static_cast<uint8_t>(request.values[i]));
  }
  return 0;
}

// The table holds three bytes for each colour, so the one for register first + 2 starts at byte 6.
// The caller must supply 3 * count bytes, since the request's length doesn't cover the table.
uint16_t set_colours(const VIOCOLOURREQUEST& request) {
  if (request.length != COLOUR_REQUEST_LENGTH ||
      request.first + request.count > host::vga::COLOUR_REGISTERS) {
    return VIO_BAD_REQUEST;
  }
  for (int i = 0; i < request.count; ++i) {
    const uint8_t* rgb = request.table + 3 * i;
    host::vga::adapter().set_colour(request.first + i, {rgb[0], rgb[1], rgb[2]});
  }
  return 0;
}

}  // namespace

uint16_t VioSetState(const void* request, uint16_t) {
  uint16_t type;
  // Both kinds of request carry their type at bytes 2 and 3. It is copied out before the cast,
  // because only the type tells which record this is.
  std::memcpy(&type, static_cast<const uint8_t*>(request) + 2, sizeof type);
  switch (type) {
    case STATE_PALETTE_REGISTERS:
      return set_palette(*static_cast<const VIOPALETTEREQUEST*>(request));
    case STATE_COLOUR_REGISTERS: return set_colours(*static_cast<const VIOCOLOURREQUEST*>(request));
    default: return VIO_BAD_REQUEST;
  }
}

// Only the window's exact address is accepted, with a length from 1 to VGA_WINDOW_LENGTH. The
// selector is written on success alone.
uint16_t VioGetPhysBuf(VIOPHYSBUF* buffer, uint16_t) {
  if (buffer->address != VGA_WINDOW_ADDRESS || buffer->length == 0 ||
      buffer->length > VGA_WINDOW_LENGTH) {
    return VIO_BAD_REQUEST;
  }
  buffer->selector = VGA_WINDOW_SELECTOR;
  return 0;
}

// Any selector but the one VioGetPhysBuf hands out gives a default-constructed window, without the
// adapter.
ScreenWindow window_of(uint16_t selector) {
  return selector == VGA_WINDOW_SELECTOR ? ScreenWindow(host::vga::adapter()) : ScreenWindow();
}
