// The emulated VGA adapter in its 640 x 480 x 16 planar mode: ports, window, palette, picture.
#pragma once
#include <atomic>
#include <cstdint>

#include "vga/attribute_palette.h"
#include "vga/colour_registers.h"
#include "vga/graphics_controller.h"
#include "vga/plane_memory.h"
#include "vga/sequencer.h"

namespace host::vga {

// Registers and latches are used by one thread at a time (the screen changes hands only
// through the session's lock); the planes, palette and colours may also be read at any
// time by a presenter, and the version tells it when to look again.
class Adapter {
 public:
  Adapter() { mode_set(); }

  // One byte written to an I/O port; ports the adapter does not decode are ignored.
  void port_write(uint16_t port, uint8_t value);

  // A processor byte access at an offset of the window. A read loads the latches and
  // returns the plane chosen by Read Map Select; a write goes through the write mode.
  // Offsets past the window's last byte reach no memory: reads give 0, writes are dropped.
  uint8_t read(int offset);
  void write(int offset, uint8_t value);

  // What setting the graphics mode leaves: write mode 0, Bit Mask 0xFF, all planes
  // enabled, plane 0 read, the default palette and colours, and all planes cleared.
  void mode_set();

  void set_palette(int index, uint8_t value);
  void set_colour(int index, Colour colour);

  const PlaneMemory& planes() const { return planes_; }
  const AttributePalette& palette() const { return palette_; }
  const ColourRegisters& colours() const { return colours_; }
  const Sequencer& sequencer() const { return sequencer_; }
  const GraphicsController& graphics() const { return graphics_; }

  // The colour index (0..15) of pixel (x, y): bit p from plane p.
  uint8_t pixel_index(int x, int y) const;
  // The colour register pixel (x, y) shows, through the palette.
  Colour pixel_colour(int x, int y) const;
  // Moves whenever the picture shown may have changed.
  uint64_t version() const { return version_.load(std::memory_order_relaxed); }

 private:
  void changed() { version_.fetch_add(1, std::memory_order_relaxed); }
  uint8_t written_byte(int plane, uint8_t value) const;

  PlaneMemory planes_;
  Sequencer sequencer_;
  GraphicsController graphics_;
  AttributePalette palette_;
  ColourRegisters colours_;
  std::atomic<uint64_t> version_{0};
};

// The machine's one adapter.
Adapter& adapter();

}  // namespace host::vga
