// The adapter's mode set, palette and colours, and the machine's one adapter behind its
// ports and its window.
#include "vga/adapter.h"

namespace host::vga {

void Adapter::mode_set() {
  sequencer_.reset();
  graphics_.reset();
  palette_.reset();
  colours_.reset();
  planes_.clear();
  changed();
}

void Adapter::set_palette(int index, uint8_t value) {
  palette_.set(index, value);
  changed();
}

void Adapter::set_colour(int index, Colour colour) {
  colours_.set(index, colour);
  changed();
}

Colour Adapter::pixel_colour(int x, int y) const {
  return colours_.get(palette_.colour_register(pixel_index(x, y)));
}

namespace {

// Set up before anything runs and never destroyed (nothing of it needs destroying), so that
// threads that outlive main still find it.
constinit Adapter machine_adapter;

}  // namespace

constinit Bus& port_bus = machine_adapter;

Adapter& adapter() { return machine_adapter; }

}  // namespace host::vga
