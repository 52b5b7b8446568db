// The attribute controller's 16 palette registers: which colour register each index shows.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <utility>

namespace host::vga {

constexpr int PALETTE_SIZE = 16;

// Index i shows colour register i, as a mode set leaves the palette.
template <size_t... Index>
constexpr std::array<std::atomic<uint8_t>, PALETTE_SIZE> identity_entries(
    std::index_sequence<Index...>) {
  return {{static_cast<uint8_t>(Index)...}};
}

// Read by presenters on other threads, hence atomic.
class AttributePalette {
 public:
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
  // Starts as a mode set leaves it.
  std::array<std::atomic<uint8_t>, PALETTE_SIZE> entries_ =
      identity_entries(std::make_index_sequence<PALETTE_SIZE>{});
};

}  // namespace host::vga
