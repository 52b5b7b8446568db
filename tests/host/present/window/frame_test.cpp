// The frame the window shows is the adapter's picture through its palette and colour registers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "present/presenter.h"
#include "vga/adapter.h"
#include "vga/picture.h"

namespace {

using host::vga::Adapter;
using host::vga::BYTES_PER_LINE;
using host::vga::Colour;
using host::vga::MAP_MASK_INDEX;
using host::vga::PLANE_COUNT;
using host::vga::SCREEN_HEIGHT;
using host::vga::SCREEN_WIDTH;
using host::vga::SEQUENCER_DATA_PORT;
using host::vga::SEQUENCER_INDEX_PORT;

// A colour index for every pixel, each index used on many rows and columns.
uint8_t index_at(int x, int y) { return static_cast<uint8_t>((x / 3 + y * 5) % 16); }

// Writes the index pattern into the planes through the window, one plane at a time.
void paint_pattern(Adapter& adapter) {
  for (int plane = 0; plane < PLANE_COUNT; ++plane) {
    adapter.port_write(SEQUENCER_INDEX_PORT, MAP_MASK_INDEX);
    adapter.port_write(SEQUENCER_DATA_PORT, static_cast<uint8_t>(1 << plane));
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
      for (int byte = 0; byte < BYTES_PER_LINE; ++byte) {
        uint8_t bits = 0;
        for (int bit = 0; bit < 8; ++bit) {
          const bool set = (index_at(byte * 8 + bit, y) >> plane) & 1;
          if (set) bits |= static_cast<uint8_t>(0x80 >> bit);
        }
        adapter.write(y * BYTES_PER_LINE + byte, bits);
      }
    }
  }
  adapter.port_write(SEQUENCER_INDEX_PORT, MAP_MASK_INDEX);
  adapter.port_write(SEQUENCER_DATA_PORT, 0x0F);
}

uint8_t eight_bits(uint8_t six_bits) { return static_cast<uint8_t>((six_bits * 255 + 31) / 63); }

// Pixels of the frame that do not show `colour_of(index)` for their index.
template <typename ColourOf>
int pixels_wrong(const std::vector<uint8_t>& frame, ColourOf colour_of) {
  int wrong = 0;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      const Colour c = colour_of(index_at(x, y));
      const uint8_t* rgb = &frame[(y * SCREEN_WIDTH + x) * 3];
      const bool same = rgb[0] == eight_bits(c.red) && rgb[1] == eight_bits(c.green) &&
                        rgb[2] == eight_bits(c.blue);
      if (!same) ++wrong;
    }
  }
  return wrong;
}

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::vga::adapter().mode_set();
    paint_pattern(host::vga::adapter());
  }
  void TearDown() override { host::vga::adapter().mode_set(); }

  std::vector<uint8_t> frame() {
    std::vector<uint8_t> rgb(host::present::FRAME_BYTES);
    host::render_screen_rgb(rgb.data());
    return rgb;
  }
};

TEST_F(FrameTest, EveryPixelThroughItsPaletteRegisterAndColourRegister) {
  Adapter& adapter = host::vga::adapter();
  // The program's palette: greys 4 x i and a red; then a shuffled palette over it.
  for (int i = 0; i < 15; ++i) {
    adapter.set_colour(
        i, {static_cast<uint8_t>(4 * i), static_cast<uint8_t>(4 * i), static_cast<uint8_t>(4 * i)});
  }
  adapter.set_colour(15, {60, 0, 0});
  for (int i = 0; i < 16; ++i) adapter.set_palette(i, static_cast<uint8_t>((i * 7 + 3) % 16));
  EXPECT_EQ(
      pixels_wrong(frame(),
                   [&](uint8_t index) { return adapter.colours().get((index * 7 + 3) % 16); }),
      0);
}

TEST_F(FrameTest, SixBitComponentsBecomeEightBitsAsTheScreenshotDoes) {
  Adapter& adapter = host::vga::adapter();
  const Colour odd[] = {{0, 1, 2}, {31, 32, 33}, {61, 62, 63}, {63, 0, 21}};
  for (int i = 0; i < 16; ++i) {
    adapter.set_palette(i, static_cast<uint8_t>(i));
    adapter.set_colour(i, odd[i % 4]);
  }
  const std::vector<uint8_t> rgb = frame();
  EXPECT_EQ(pixels_wrong(rgb, [&](uint8_t index) { return odd[index % 4]; }), 0);
  // Pixel (0, 0) has index 0, colour (0, 1, 2); index 1 starts at (3, 0), colour (31, 32, 33).
  EXPECT_EQ(rgb[0], 0);
  EXPECT_EQ(rgb[1], 4);
  EXPECT_EQ(rgb[2], 8);
  EXPECT_EQ(rgb[3 * 3 + 0], 125);
  EXPECT_EQ(rgb[3 * 3 + 1], 130);
  EXPECT_EQ(rgb[3 * 3 + 2], 134);
}

TEST_F(FrameTest, ABlankPaletteShowsColourRegisterZeroEverywhere) {
  Adapter& adapter = host::vga::adapter();
  adapter.set_colour(0, {10, 20, 30});
  const uint64_t before = host::screen_version();
  for (int i = 0; i < 16; ++i) adapter.set_palette(i, 0);
  EXPECT_NE(host::screen_version(), before);  // the window must look again
  EXPECT_EQ(pixels_wrong(frame(), [](uint8_t) { return Colour{10, 20, 30}; }), 0);
}

}  // namespace
