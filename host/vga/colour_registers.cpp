// The colour registers and the colours a mode set loads into them.
#include "vga/colour_registers.h"

namespace host::vga {

// clang-format off
const std::array<Colour, COLOUR_REGISTERS> DEFAULT_COLOURS = {{
    {0, 0, 0}, {0, 0, 42}, {0, 42, 0}, {0, 42, 42},
    {42, 0, 0}, {42, 0, 42}, {42, 21, 0}, {42, 42, 42},
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
}};
// clang-format on

void ColourRegisters::set(int index, Colour colour) {
  // The mask drops higher bits rather than limiting the value: 63 stays 63, but 64 is stored as 0.
  // The index is not checked and must be 0 to 15.
  rgb_[index][0].store(colour.red & 0x3F, std::memory_order_relaxed);
  rgb_[index][1].store(colour.green & 0x3F, std::memory_order_relaxed);
  rgb_[index][2].store(colour.blue & 0x3F, std::memory_order_relaxed);
}

Colour ColourRegisters::get(int index) const {
  return {rgb_[index][0].load(std::memory_order_relaxed),
          rgb_[index][1].load(std::memory_order_relaxed),
          rgb_[index][2].load(std::memory_order_relaxed)};
}

void ColourRegisters::reset() {
  // Registers are reloaded one after another, so a presenter reading meanwhile can find some at
  // their defaults and others still at their former colours.
  for (int i = 0; i < COLOUR_REGISTERS; ++i) set(i, DEFAULT_COLOURS[i]);
}

}  // namespace host::vga
