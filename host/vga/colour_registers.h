// The 16 colour registers of the digital-to-analogue converter: 6-bit red, green and blue.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <utility>

namespace host::vga {

constexpr int COLOUR_REGISTERS = 16;

struct Colour {
  uint8_t red, green, blue;
  bool operator==(const Colour&) const = default;
};

// The colours a mode set loads: the usual 16 colours of the text and 16-colour modes.
// clang-format off
constexpr std::array<Colour, COLOUR_REGISTERS> DEFAULT_COLOURS = {{
    {0, 0, 0}, {0, 0, 42}, {0, 42, 0}, {0, 42, 42},
    {42, 0, 0}, {42, 0, 42}, {42, 21, 0}, {42, 42, 42},
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
}};
// clang-format on

// A colour register's word: six bits of each component, red lowest.
constexpr uint32_t packed_colour(Colour c) {
  return uint32_t{c.red & 0x3Fu} | uint32_t{c.green & 0x3Fu} << 8 | uint32_t{c.blue & 0x3Fu} << 16;
}

// The registers as a mode set leaves them.
template <size_t... Index>
constexpr std::array<std::atomic<uint32_t>, COLOUR_REGISTERS> default_colour_words(
    std::index_sequence<Index...>) {
  return {{packed_colour(DEFAULT_COLOURS[Index])...}};
}

// Read by presenters on other threads, hence atomic: each register one word, so that a
// reader sees its three components together.
class ColourRegisters {
 public:
  void set(int index, Colour colour) {
    rgb_[index].store(packed_colour(colour), std::memory_order_relaxed);
  }
  Colour get(int index) const {
    const uint32_t rgb = rgb_[index].load(std::memory_order_relaxed);
    return {static_cast<uint8_t>(rgb), static_cast<uint8_t>(rgb >> 8),
            static_cast<uint8_t>(rgb >> 16)};
  }
  void reset() {
    for (int i = 0; i < COLOUR_REGISTERS; ++i) set(i, DEFAULT_COLOURS[i]);
  }

 private:
  // Starts as a mode set leaves it.
  std::array<std::atomic<uint32_t>, COLOUR_REGISTERS> rgb_ =
      default_colour_words(std::make_index_sequence<COLOUR_REGISTERS>{});
};

// A 6-bit intensity as an 8-bit one: 0 stays 0, 63 becomes 255, rounded to nearest.
constexpr uint8_t eight_bit(uint8_t six_bit) {
  return static_cast<uint8_t>((six_bit * 255 + 31) / 63);
}

}  // namespace host::vga
