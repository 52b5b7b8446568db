// The graphics controller's registers that this adapter models: Bit Mask, Graphics Mode and
// Read Map Select. Set/Reset, rotation and the logical operations stay at "data unchanged".
#pragma once
#include <cstdint>

namespace host::vga {

constexpr uint16_t GRAPHICS_INDEX_PORT = 0x3CE;
constexpr uint16_t GRAPHICS_DATA_PORT = 0x3CF;
constexpr uint8_t READ_MAP_SELECT_INDEX = 4;
constexpr uint8_t GRAPHICS_MODE_INDEX = 5;
constexpr uint8_t BIT_MASK_INDEX = 8;

class GraphicsController {
 public:
  void select(uint8_t index) { index_ = index; }
  void write(uint8_t value) {
    switch (index_) {
      case READ_MAP_SELECT_INDEX: read_map_ = value & 0x03; break;
      case GRAPHICS_MODE_INDEX: mode_ = value; break;
      case BIT_MASK_INDEX: bit_mask_ = value; break;
      default: break;
    }
  }
  // Bits 0 and 1 of the Graphics Mode register.
  uint8_t write_mode() const { return mode_ & 0x03; }
  // Bit set: processor writes may change that bit of each plane; clear: the latch is kept.
  uint8_t bit_mask() const { return bit_mask_; }
  // The plane a processor read returns.
  uint8_t read_map() const { return read_map_; }
  void reset() { *this = GraphicsController{}; }

 private:
  uint8_t index_ = 0;
  uint8_t mode_ = 0;
  uint8_t bit_mask_ = 0xFF;
  uint8_t read_map_ = 0;
};

}  // namespace host::vga
