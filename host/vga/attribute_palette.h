// The attribute controller's 16 palette registers: which colour register each index shows.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <utility>

namespace host::vga {

constexpr int PALETTE_SIZE = 16;

// Read by presenters on other threads, hence atomic.
class AttributePalette {
 public:
  // Starts as a mode set leaves it.
  constexpr AttributePalette() : AttributePalette(std::make_index_sequence<PALETTE_SIZE>{}) {}

  // A 6-bit value; of it, this adapter's 16 colour registers use the low four bits.
  void set(int index, uint8_t value) {
    entries_[index].store(value & 0x3F, std::memory_order_relaxed);
  }
  uint8_t get(int index) const { return entries_[index].load(std::memory_order_relaxed); }
  int colour_register(int index) const { return get(index) & (PALETTE_SIZE - 1); }
  // The default of a mode set: index i shows colour register i.
  void reset() {
    for (int i = 0; i < PALETTE_SIZE; ++i) set(i, static_cast<uint8_t>(i));
  }

 private:
  template <size_t... Index>
  constexpr explicit AttributePalette(std::index_sequence<Index...>)
      : entries_{{static_cast<uint8_t>(Index)...}} {}

  std::array<std::atomic<uint8_t>, PALETTE_SIZE> entries_;
};

}  // namespace host::vga
