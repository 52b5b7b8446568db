// The mode services: the text mode at the screen's size, filled only as far as asked.
#include <gtest/gtest.h>

#include <cstring>

#include "os/vio.h"
#include "text/machine_text.h"

namespace {

TEST(VioMode, RecordIsFilledOnlyAsFarAsItsLength) {
  host::text::machine_text_screen().reset(30, 100);
  VIOMODEINFO mode;
  std::memset(&mode, 0xAB, sizeof mode);
  mode.length = 12;
  EXPECT_EQ(VioGetMode(&mode, 0), 0);
  EXPECT_EQ(mode.length, 12);
  EXPECT_EQ(mode.type, VGMT_OTHER);
  EXPECT_EQ(mode.colour_bits, 4);
  EXPECT_EQ(mode.text_cols, 100);
  EXPECT_EQ(mode.text_rows, 30);
  EXPECT_EQ(mode.v_res, 30 * 16);
  EXPECT_EQ(mode.format_id, 0xAB);  // beyond the 12 bytes asked for

  mode.length = sizeof mode;
  VioGetMode(&mode, 0);
  EXPECT_EQ(mode.format_id, 0);
}

TEST(VioMode, TheTextModeCanBeSetAndNoOther) {
  VIOMODEINFO mode{};
  mode.length = 12;
  VioGetMode(&mode, 0);
  EXPECT_EQ(VioSetMode(&mode, 0), 0);
  mode.type = VGMT_OTHER | VGMT_GRAPHICS;
  EXPECT_NE(VioSetMode(&mode, 0), 0);
}

}  // namespace
