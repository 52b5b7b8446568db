// Four-byte accesses of the window, as four byte accesses in address order.
#include "vga/window.h"

namespace host::vga {

Window::Quad::operator uint32_t() const {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(adapter_->read(offset_ + i)) << (8 * i);
  return value;
}

Window::Quad& Window::Quad::operator=(uint32_t value) {
  for (int i = 0; i < 4; ++i) adapter_->write(offset_ + i, static_cast<uint8_t>(value >> (8 * i)));
  return *this;
}

}  // namespace host::vga
