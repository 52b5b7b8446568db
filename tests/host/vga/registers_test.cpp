// The register blocks alone: Sequencer, Graphics Controller, palette and colour registers.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "os/display_bus.h"
#include "vga/attribute_palette.h"
#include "vga/colour_registers.h"

namespace host::vga {
namespace {

// An index write, then a data write.
struct RegisterWrite {
  uint8_t index, value;
};

// A case's writes in a failure message: index=value.
std::ostream& operator<<(std::ostream& out, const RegisterWrite& w) {
  return out << int(w.index) << '=' << int(w.value);
}

// A register block of index and data ports after a case's writes, each to its index.
template <typename Block>
Block after_writes(const std::vector<RegisterWrite>& writes) {
  Block block;
  for (const RegisterWrite& w : writes) {
    block.select(w.index);
    block.write(w.value);
  }
  return block;
}

TEST(Sequencer, KeepsTheMapMaskOfItsPlanes) {
  struct Case {
    std::vector<RegisterWrite> writes;
    uint8_t map_mask;
  } const cases[] = {
      {{}, 0x0F},                                   // all planes after a reset
      {{{MAP_MASK_INDEX, 0x05}}, 0x05},             // planes 0 and 2
      {{{MAP_MASK_INDEX, 0xFF}}, 0x0F},             // only four planes exist
      {{{MAP_MASK_INDEX, 0x02}, {1, 0x00}}, 0x02},  // other registers leave it alone
      {{{3, 0x01}}, 0x0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.writes));
    const Sequencer sequencer = after_writes<Sequencer>(c.writes);
    EXPECT_EQ(sequencer.map_mask(), c.map_mask);
  }
}

TEST(GraphicsController, DecodesBitMaskModeAndReadMap) {
  // clang-format off
  struct Case {
    std::vector<RegisterWrite> writes;
    uint8_t bit_mask, write_mode, read_map;
  } const cases[] = {
      {{}, 0xFF, 0, 0},
      {{{BIT_MASK_INDEX, 0x10}}, 0x10, 0, 0},
      {{{GRAPHICS_MODE_INDEX, 2}}, 0xFF, 2, 0},
      {{{GRAPHICS_MODE_INDEX, 0x0A}}, 0xFF, 2, 0},  // read mode bit 3 is not the write mode
      {{{READ_MAP_SELECT_INDEX, 3}}, 0xFF, 0, 3},
      {{{READ_MAP_SELECT_INDEX, 6}}, 0xFF, 0, 2},   // two bits of plane number
      {{{BIT_MASK_INDEX, 0x01}, {GRAPHICS_MODE_INDEX, 2}, {GRAPHICS_MODE_INDEX, 0},
        {BIT_MASK_INDEX, 0xFF}}, 0xFF, 0, 0},      // what every pixel write leaves behind
      {{{0, 0x0F}, {3, 0x18}}, 0xFF, 0, 0},         // set/reset and rotation are not modelled
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.writes));
    const GraphicsController graphics = after_writes<GraphicsController>(c.writes);
    EXPECT_EQ(graphics.bit_mask(), c.bit_mask);
    EXPECT_EQ(graphics.write_mode(), c.write_mode);
    EXPECT_EQ(graphics.read_map(), c.read_map);
  }
}

TEST(AttributePalette, SelectsColourRegistersBySixBitValues) {
  AttributePalette palette;
  palette.reset();
  for (int i = 0; i < PALETTE_SIZE; ++i) EXPECT_EQ(palette.colour_register(i), i);
  struct Case {
    uint8_t value, stored;
    int colour_register;
  } const cases[] = {{0, 0, 0}, {15, 15, 15}, {0x3F, 0x3F, 15}, {0x14, 0x14, 4}, {0xC7, 0x07, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.value));
    palette.set(5, c.value);
    EXPECT_EQ(palette.get(5), c.stored);
    EXPECT_EQ(palette.colour_register(5), c.colour_register);
  }
}

TEST(ColourRegisters, HoldSixBitsAndResetToTheDefaultColours) {
  ColourRegisters colours;
  colours.reset();
  for (int i = 0; i < COLOUR_REGISTERS; ++i) EXPECT_EQ(colours.get(i), DEFAULT_COLOURS[i]);
  colours.set(15, {60, 0, 0});
  EXPECT_EQ(colours.get(15), (Colour{60, 0, 0}));
  colours.set(3, {0xFF, 0x40, 63});
  EXPECT_EQ(colours.get(3), (Colour{0x3F, 0, 63}));
}

TEST(ColourRegisters, SixBitsBecomeEightRoundedToNearest) {
  struct Case {
    uint8_t six, eight;
  } const cases[] = {{0, 0},    {1, 4},    {4, 16},   {32, 130},
                     {56, 227}, {60, 243}, {62, 251}, {63, 255}};
  for (const Case& c : cases) EXPECT_EQ(eight_bit(c.six), c.eight) << int(c.six);
}

}  // namespace
}  // namespace host::vga
