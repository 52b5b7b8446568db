// The pixel writer: which bit of which byte, the colour's planes, the neighbours, the registers.
#include <gtest/gtest.h>

#include "display/port_out.h"
#include "graphics_fixture.h"
#include "os/vio_graphics.h"
#include "vga/picture.h"

namespace {

using PixelWriter = GraphicsScreen;

// Counts pixels with an index other than 0, so a pixel painted in colour 0 counts as blank.
int painted_pixels(const host::vga::Adapter& adapter) {
  int n = 0;
  for (uint8_t index : host::vga::index_picture(adapter)) n += index != 0;
  return n;
}

TEST_F(PixelWriter, ChangesOneBitOfOneByteInEveryPlaneOfTheColour) {
  // The offset is y * 80 + x / 8 and the bit 0x80 >> (x % 8). For (13, 2) that is 160 + 1 = 161
  // and 0x80 >> 5 = 0x04.
  struct Case {
    int16_t x, y;
    int offset;
    uint8_t bit;
  } const cases[] = {
      {0, 0, 0, 0x80}, {639, 479, 38399, 0x01}, {8, 1, 81, 0x80}, {13, 2, 161, 0x04}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    // Colour 15 has all four bits set, so the same bit must appear in each plane. Painting 0
    // afterwards must clear all four, which also leaves a blank screen for the next case.
    put_pixel(c.x, c.y, 15);
    for (int p = 0; p < host::vga::PLANE_COUNT; ++p)
      EXPECT_EQ(adapter().planes().byte(p, c.offset), c.bit);
    EXPECT_EQ(painted_pixels(adapter()), 1);
    put_pixel(c.x, c.y, 0);
    EXPECT_EQ(painted_pixels(adapter()), 0);
  }
}

TEST_F(PixelWriter, SetsTheColourPlanesAndKeepsTheNeighbours) {
  for (int16_t x = 16; x < 24; ++x) put_pixel(x, 7, static_cast<int16_t>(x - 16 + 8));
  // Pixel 19 held 11 (binary 1011) and becomes 5 (0101): planes 1 and 3 must be cleared, plane 2
  // set and plane 0 kept. Its bit is 0x80 >> 3 = 0x10.
  put_pixel(19, 7, 5);
  const int offset = 7 * 80 + 2;
  EXPECT_EQ(adapter().planes().byte(0, offset) & 0x10, 0x10);
  EXPECT_EQ(adapter().planes().byte(1, offset) & 0x10, 0x00);
  EXPECT_EQ(adapter().planes().byte(2, offset) & 0x10, 0x10);
  EXPECT_EQ(adapter().planes().byte(3, offset) & 0x10, 0x00);
  for (int x = 16; x < 24; ++x) {
    EXPECT_EQ(adapter().pixel_index(x, 7), x == 19 ? 5 : x - 16 + 8) << x;
  }
}

// Colours 9 (1001) and 6 (0110) share no plane, so a writer that only set bits would leave 15.
TEST_F(PixelWriter, TheSecondColourOfAPixelStays) {
  put_pixel(300, 200, 9);
  put_pixel(300, 200, 6);
  EXPECT_EQ(adapter().pixel_index(300, 200), 6);
  EXPECT_EQ(painted_pixels(adapter()), 1);
}

TEST_F(PixelWriter, LeavesWriteModeZeroAndTheFullBitMaskForWholeByteCopies) {
  put_pixel(100, 100, 3);
  EXPECT_EQ(adapter().graphics().write_mode(), 0);
  EXPECT_EQ(adapter().graphics().bit_mask(), 0xFF);
  // A whole byte through the window replaces all eight pixels in the Map Mask's planes.
  VIOPHYSBUF buffer{VGA_WINDOW_ADDRESS, VGA_WINDOW_LENGTH, 0};
  ASSERT_EQ(VioGetPhysBuf(&buffer, 0), 0);
  const ScreenWindow window = window_of(buffer.selector);
  // Sequencer register 2 is the Map Mask; the value 0x04 lets the write below reach plane 2 alone.
  port_out(0x3C4, 2);
  port_out(0x3C5, 0x04);
  // Byte 12 of the line holds pixels 96 to 103, and 0xF0 sets the first four.
  window[100 * 80 + 12] = 0xF0;
  port_out(0x3C5, 0xFF);
  // Plane 2 of all eight pixels is replaced; the pixel's planes 0 and 1 stay.
  for (int x = 96; x < 104; ++x) {
    EXPECT_EQ(adapter().pixel_index(x, 100), x < 100 ? 4 : x == 100 ? 3 : 0) << x;
  }
}

TEST_F(PixelWriter, IgnoresPixelsOffTheScreen) {
  const uint64_t before = adapter().version();
  for (const auto& [x, y] :
       {std::pair<int16_t, int16_t>{-1, 0}, {640, 0}, {0, -1}, {0, 480}, {-32768, 32767}}) {
    put_pixel(x, y, 15);
  }
  // An unchanged version also rules out a write that happens to leave the picture as it was.
  EXPECT_EQ(adapter().version(), before);
  EXPECT_EQ(painted_pixels(adapter()), 0);
}

}  // namespace
