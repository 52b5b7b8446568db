// The display memory of the 16-colour mode: four bit planes and the four latches.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>

namespace host::vga {

// The graphics screen in pixels; each plane holds one bit of every pixel, eight to a byte.
constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int PLANE_COUNT = 4;
constexpr int BYTES_PER_LINE = SCREEN_WIDTH / 8;
constexpr int PLANE_BYTES = BYTES_PER_LINE * SCREEN_HEIGHT;

// Plane bytes are read by presenters on other threads while the program writes them, so
// each is an atomic byte; a picture read during painting may mix old and new bytes.
class PlaneMemory {
 public:
  uint8_t byte(int plane, int offset) const {
    return planes_[plane][offset].load(std::memory_order_relaxed);
  }
  void set_byte(int plane, int offset, uint8_t value) {
    planes_[plane][offset].store(value, std::memory_order_relaxed);
  }

  // A processor read of the window loads each latch with that byte of its plane.
  void load_latches(int offset);
  uint8_t latch(int plane) const { return latches_[plane]; }

  void clear();

 private:
  std::array<std::array<std::atomic<uint8_t>, PLANE_BYTES>, PLANE_COUNT> planes_{};
  std::array<uint8_t, PLANE_COUNT> latches_{};
};

}  // namespace host::vga
