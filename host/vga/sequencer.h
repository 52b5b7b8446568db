// The sequencer's register file, of which this adapter models the Map Mask.
#pragma once
#include <cstdint>

namespace host::vga {

constexpr uint16_t SEQUENCER_INDEX_PORT = 0x3C4;
constexpr uint16_t SEQUENCER_DATA_PORT = 0x3C5;
constexpr uint8_t MAP_MASK_INDEX = 2;

class Sequencer {
 public:
  void select(uint8_t index) { index_ = index; }
  // Writes the selected register; registers other than the Map Mask keep no state here.
  void write(uint8_t value) {
    if (index_ == MAP_MASK_INDEX) map_mask_ = value & ALL_PLANES;
  }
  // Bit p set: processor writes reach plane p.
  uint8_t map_mask() const { return map_mask_; }
  void reset() {
    index_ = 0;
    map_mask_ = ALL_PLANES;
  }

  static constexpr uint8_t ALL_PLANES = 0x0F;

 private:
  uint8_t index_ = 0;
  uint8_t map_mask_ = ALL_PLANES;
};

}  // namespace host::vga
