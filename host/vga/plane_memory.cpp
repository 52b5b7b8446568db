// The display memory's planes and latches.
#include "vga/plane_memory.h"

namespace host::vga {

void PlaneMemory::load_latches(int offset) {
  for (int plane = 0; plane < PLANE_COUNT; ++plane) latches_[plane] = byte(plane, offset);
}

void PlaneMemory::clear() {
  for (auto& plane : planes_) {
    for (auto& cell : plane) cell.store(0, std::memory_order_relaxed);
  }
  latches_ = {};
}

}  // namespace host::vga
