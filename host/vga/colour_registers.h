// The 16 colour registers of the digital-to-analogue converter: 6-bit red, green and blue.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>

namespace host::vga {

constexpr int COLOUR_REGISTERS = 16;

struct Colour {
  uint8_t red, green, blue;
  bool operator==(const Colour&) const = default;
};

// The colours a mode set loads: the usual 16 colours of the text and 16-colour modes.
extern const std::array<Colour, COLOUR_REGISTERS> DEFAULT_COLOURS;

// Read by presenters on other threads, hence atomic.
class ColourRegisters {
 public:
  void set(int index, Colour colour);
  Colour get(int index) const;
  void reset();

 private:
  std::array<std::array<std::atomic<uint8_t>, 3>, COLOUR_REGISTERS> rgb_{};
};

// A 6-bit intensity as an 8-bit one: 0 stays 0, 63 becomes 255, rounded to nearest.
constexpr uint8_t eight_bit(uint8_t six_bit) {
  return static_cast<uint8_t>((six_bit * 255 + 31) / 63);
}

}  // namespace host::vga
