// The program's window onto display memory: byte and four-byte accesses that reach the adapter.
#pragma once
#include <cstdint>

#include "vga/adapter.h"

namespace host::vga {

// What a far pointer to the window is on the original machine: `window[offset]` reads or
// writes one byte through the adapter, `window.quad(offset)` four bytes at offsets
// offset..offset + 3 (the lowest address first, each a byte access of its own).
class Window {
 public:
  class Byte {
   public:
    operator uint8_t() const { return adapter_->read(offset_); }
    Byte& operator=(uint8_t value) {
      adapter_->write(offset_, value);
      return *this;
    }

   private:
    friend class Window;
    Byte(Adapter* adapter, int offset) : adapter_(adapter), offset_(offset) {}
    Adapter* adapter_;
    int offset_;
  };

  class Quad {
   public:
    operator uint32_t() const;
    Quad& operator=(uint32_t value);

   private:
    friend class Window;
    Quad(Adapter* adapter, int offset) : adapter_(adapter), offset_(offset) {}
    Adapter* adapter_;
    int offset_;
  };

  Window() = default;
  explicit Window(Adapter& adapter) : adapter_(&adapter) {}

  Byte operator[](int offset) const { return Byte(adapter_, offset); }
  Quad quad(int offset) const { return Quad(adapter_, offset); }

 private:
  Adapter* adapter_ = nullptr;
};

}  // namespace host::vga
