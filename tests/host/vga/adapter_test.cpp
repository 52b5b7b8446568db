// The adapter as the processor sees it: ports, latches, write modes 0 and 2, Read Map Select.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "os/vio_graphics.h"
#include "vga/adapter.h"
#include "vga/picture.h"

namespace host::vga {
namespace {

using Planes = std::array<uint8_t, PLANE_COUNT>;

// One processor action: a port write, a read of the window (its value recorded), a write.
struct Step {
  // `value` is the byte sent by `out` and `write`; a `read` leaves it at 0 and does not use it.
  enum Kind { out, read, write } kind;
  int where;  // port or offset
  uint8_t value = 0;
};

struct AdapterCase {
  const char* what;
  std::vector<Step> steps;
  int offset;                  // where the planes are looked at
  Planes planes;               // expected there
  std::vector<uint8_t> reads;  // the values the reads returned
};

// Puts one byte into each plane at the offset, through the adapter's own write mode 0.
void preset(Adapter& adapter, int offset, const Planes& planes) {
  // With a Map Mask of 1 << p each write reaches plane p alone. This relies on write mode 0 and a
  // full Bit Mask, so it has to run before a test changes those registers.
  for (int p = 0; p < PLANE_COUNT; ++p) {
    adapter.port_write(SEQUENCER_INDEX_PORT, MAP_MASK_INDEX);
    adapter.port_write(SEQUENCER_DATA_PORT, static_cast<uint8_t>(1 << p));
    adapter.write(offset, planes[p]);
  }
  // The Sequencer index still selects the Map Mask, so one data write opens all four planes again.
  adapter.port_write(SEQUENCER_DATA_PORT, 0x0F);
}

// The index goes out first, because the data port writes to whichever register was selected last.
std::vector<Step> graphics_register(uint8_t index, uint8_t value) {
  return {{Step::out, GRAPHICS_INDEX_PORT, index}, {Step::out, GRAPHICS_DATA_PORT, value}};
}

// Joins step lists so that a case reads in the order its steps run. `a` is a copy, so the caller's
// list does not change.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The four bytes differ, so a mixed-up plane shows in the result.
constexpr Planes PRESET = {0xFF, 0x00, 0xAA, 0x55};

// In the first case colour 5 sets planes 0 and 2 and clears planes 1 and 3, but only at bit 0x10:
// plane 2 goes from 0xAA to 0xBA and plane 3 from 0x55 to 0x45. The read before the write loads
// the latches that supply the other seven bits. In the case with two reads, the one at offset 7
// loads zeros, so mask 0x0F takes the low half from 0xFF and the high half from zero, giving 0x0F.
TEST(Adapter, RegisterAndMemoryCases) {
  const std::vector<Step> map_mask_0_2 = {{Step::out, SEQUENCER_INDEX_PORT, MAP_MASK_INDEX},
                                          {Step::out, SEQUENCER_DATA_PORT, 0x05}};
  // clang-format off
  const AdapterCase cases[] = {
      {"write mode 2 on one pixel leaves its seven neighbours",
       graphics_register(BIT_MASK_INDEX, 0x10) + graphics_register(GRAPHICS_MODE_INDEX, 2) +
           std::vector<Step>{{Step::read, 100}, {Step::write, 100, 0x05}},
       100, {0xFF, 0x00, 0xBA, 0x45}, {0xFF}},
      {"write mode 2 with the full mask fills the byte with each plane's bit",
       graphics_register(GRAPHICS_MODE_INDEX, 2) + std::vector<Step>{{Step::write, 100, 0x0A}},
       100, {0x00, 0xFF, 0x00, 0xFF}, {}},
      {"a whole byte in write mode 0 reaches only the planes of the Map Mask",
       map_mask_0_2 + std::vector<Step>{{Step::write, 100, 0x3C}}, 100, {0x3C, 0x00, 0x3C, 0x55}, {}},
      {"Read Map Select returns one plane",
       graphics_register(READ_MAP_SELECT_INDEX, 2) +
           std::vector<Step>{{Step::read, 100}} + graphics_register(READ_MAP_SELECT_INDEX, 3) +
           std::vector<Step>{{Step::read, 100}, {Step::read, 101}},
       100, PRESET, {0xAA, 0x55, 0x00}},
      {"a read loads the latches, which fill the bits the Bit Mask holds back",
       std::vector<Step>{{Step::read, 100}} + graphics_register(BIT_MASK_INDEX, 0x00) +
           std::vector<Step>{{Step::write, 101, 0x00}},
       101, PRESET, {0xFF}},
      {"without a read, the latches of the last read are written",
       std::vector<Step>{{Step::read, 100}, {Step::read, 7}} + graphics_register(BIT_MASK_INDEX, 0x0F) +
           std::vector<Step>{{Step::write, 101, 0xFF}},
       101, {0x0F, 0x0F, 0x0F, 0x0F}, {0xFF, 0x00}},
      {"ports the adapter does not decode change nothing",
       std::vector<Step>{{Step::out, 0x3C0, 0x05}, {Step::out, 0x3C9, 0x00}, {Step::write, 100, 0x81}},
       100, {0x81, 0x81, 0x81, 0x81}, {}},
      {"offsets past the window reach no memory",
       std::vector<Step>{{Step::write, PLANE_BYTES, 0x00}, {Step::read, PLANE_BYTES}, {Step::read, -1}},
       PLANE_BYTES - 1, {0, 0, 0, 0}, {0, 0}},
  };
  // clang-format on
  for (const AdapterCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new adapter for each case keeps registers, latches and memory from leaking into the next
    // one.
    Adapter adapter;
    preset(adapter, 100, PRESET);
    std::vector<uint8_t> reads;
    for (const Step& s : c.steps) {
      switch (s.kind) {
        case Step::out: adapter.port_write(static_cast<uint16_t>(s.where), s.value); break;
        case Step::read: reads.push_back(adapter.read(s.where)); break;
        case Step::write: adapter.write(s.where, s.value); break;
      }
    }
    // The planes are looked at directly, since a read through the window would return only the
    // plane chosen by Read Map Select.
    for (int p = 0; p < PLANE_COUNT; ++p)
      EXPECT_EQ(adapter.planes().byte(p, c.offset), c.planes[p]) << "plane " << p;
    EXPECT_EQ(reads, c.reads);
  }
}

TEST(Adapter, ModeSetLeavesTheDocumentedState) {
  Adapter adapter;
  // Memory, registers, palette and colours all get values other than their defaults first,
  // otherwise the checks below would pass even if mode_set did nothing.
  preset(adapter, 5, PRESET);
  for (const auto& [index, value] :
       {std::pair{BIT_MASK_INDEX, 0x01}, {GRAPHICS_MODE_INDEX, 2}, {READ_MAP_SELECT_INDEX, 3}}) {
    adapter.port_write(GRAPHICS_INDEX_PORT, index);
    adapter.port_write(GRAPHICS_DATA_PORT, static_cast<uint8_t>(value));
  }
  adapter.port_write(SEQUENCER_INDEX_PORT, MAP_MASK_INDEX);
  adapter.port_write(SEQUENCER_DATA_PORT, 0x01);
  adapter.set_palette(3, 9);
  adapter.set_colour(3, {1, 2, 3});

  // Taken after the setup, so the increase must come from mode_set itself.
  const uint64_t before = adapter.version();
  adapter.mode_set();
  EXPECT_GT(adapter.version(), before);
  EXPECT_EQ(adapter.graphics().write_mode(), 0);
  EXPECT_EQ(adapter.graphics().bit_mask(), 0xFF);
  EXPECT_EQ(adapter.graphics().read_map(), 0);
  EXPECT_EQ(adapter.sequencer().map_mask(), 0x0F);
  // The palette goes back to identity: entry 3 selects colour register 3 again, not 9.
  EXPECT_EQ(adapter.palette().colour_register(3), 3);
  EXPECT_EQ(adapter.colours().get(3), DEFAULT_COLOURS[3]);
  for (int p = 0; p < PLANE_COUNT; ++p) EXPECT_EQ(adapter.planes().byte(p, 5), 0);
}

TEST(Adapter, PixelsTakeBitPFromPlanePThroughThePalette) {
  Adapter adapter;
  preset(adapter, 0, {0x80, 0x80, 0x00, 0x80});      // pixel (0, 0): 1 + 2 + 8 = 11
  // A row is 640 / 8 = 80 bytes, so the last byte is 479 * 80 + 79 = 38399. Bit 7 is the leftmost
  // pixel of a byte and bit 0 the rightmost, hence 0x80 above and 0x01 here.
  preset(adapter, 38399, {0x01, 0x00, 0x01, 0x00});  // pixel (639, 479): 1 + 4 = 5
  EXPECT_EQ(adapter.pixel_index(0, 0), 11);
  // This pixel shares its byte with (0, 0) but uses bit 6, which is clear in every plane.
  EXPECT_EQ(adapter.pixel_index(1, 0), 0);
  EXPECT_EQ(adapter.pixel_index(639, 479), 5);
  // Index 11 now leads to colour register 2, so the colour set there must appear for pixel (0, 0).
  adapter.set_palette(11, 2);
  adapter.set_colour(2, {63, 32, 0});
  EXPECT_EQ(adapter.pixel_colour(0, 0), (Colour{63, 32, 0}));
  const auto palette = shown_palette(adapter);
  // Six bits are scaled to eight: 32 * 255 / 63 is 129.5, rounded to 130.
  EXPECT_EQ(palette[11], (std::array<uint8_t, 3>{255, 130, 0}));
  const std::vector<uint8_t> indices = index_picture(adapter);
  ASSERT_EQ(indices.size(), 640u * 480u);
  // The picture holds indices from before the palette: 11, not the colour register 2 it maps to.
  EXPECT_EQ(indices[0], 11);
  EXPECT_EQ(indices[640 * 480 - 1], 5);
}

TEST(Window, FourByteAccessesAreFourByteAccessesInAddressOrder) {
  Adapter adapter;
  const ScreenWindow window(adapter);
  // The lowest byte goes to the lowest address: 0x11 to offset 8, up to 0x44 at offset 11. The Map
  // Mask is at its default, so all four planes receive the bytes.
  window.quad(8) = 0x44332211u;
  EXPECT_EQ(adapter.planes().byte(0, 8), 0x11);
  EXPECT_EQ(adapter.planes().byte(3, 11), 0x44);
  adapter.port_write(GRAPHICS_INDEX_PORT, READ_MAP_SELECT_INDEX);
  adapter.port_write(GRAPHICS_DATA_PORT, 2);
  EXPECT_EQ(static_cast<uint32_t>(window.quad(8)), 0x44332211u);
  // The latches hold the last byte read, offset 11.
  EXPECT_EQ(adapter.planes().latch(1), 0x44);
  window[9] = 0xEE;
  EXPECT_EQ(static_cast<uint8_t>(window[9]), 0xEE);
}

}  // namespace
}  // namespace host::vga
