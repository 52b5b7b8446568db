// The emulated VGA adapter in its 640 x 480 x 16 planar mode: ports, window, palette, picture.
#pragma once
#include <cstdint>

#include "os/display_bus.h"
#include "vga/attribute_palette.h"
#include "vga/colour_registers.h"

namespace host::vga {

// The bus side (registers, latches, planes) is used by one thread at a time, as the screen
// changes hands through the session's lock; the planes, palette and colours may also be
// read at any time by a presenter, and the version tells it when to look again.
class Adapter : public Bus {
 public:
  // Starts as a mode set leaves it.
  constexpr Adapter() = default;

  // What setting the graphics mode leaves: write mode 0, Bit Mask 0xFF, all planes
  // enabled, plane 0 read, the default palette and colours, and all planes cleared.
  void mode_set();

  void set_palette(int index, uint8_t value);
  void set_colour(int index, Colour colour);

  const AttributePalette& palette() const { return palette_; }
  const ColourRegisters& colours() const { return colours_; }

  // The colour index (0..15) of pixel (x, y): bit p from plane p.
  uint8_t pixel_index(int x, int y) const {
    const int shift = 7 - x % 8;
    const uint32_t cell = planes_.cell(y * BYTES_PER_LINE + x / 8) >> shift;
    return static_cast<uint8_t>((cell & 1) | (cell >> 7 & 2) | (cell >> 14 & 4) | (cell >> 21 & 8));
  }
  // The colour register pixel (x, y) shows, through the palette.
  Colour pixel_colour(int x, int y) const;

 private:
  AttributePalette palette_;
  ColourRegisters colours_;
};

// The machine's one adapter.
Adapter& adapter();

}  // namespace host::vga
