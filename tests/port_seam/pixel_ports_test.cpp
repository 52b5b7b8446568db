// The pixel writer's port writes, recorded by the port seam in a program built for it.
#include <gtest/gtest.h>

#include <vector>

#include "display/graphics_fixture.h"
#include "kernel/io_port_seam.h"

namespace {

using PixelWriter = GraphicsScreen;

// A screen switch between two pixels sees the registers as the port writes left them: the
// Bit Mask and write mode 2 set first, then both set back, the mode before the mask.
TEST_F(PixelWriter, WritesTheEightPortsInTheirOrder) {
  using host::kernel::io_port_seam::PortWrite;
  const struct {
    int16_t x, y, colour;
    uint8_t bit;
  } cases[] = {{0, 0, 15, 0x80}, {13, 2, 5, 0x04}, {639, 479, 0, 0x01}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    host::kernel::io_port_seam::start_recording();
    put_pixel(c.x, c.y, c.colour);
    const std::vector<PortWrite> expected = {
        {0x3CE, 8}, {0x3CF, c.bit}, {0x3CE, 5}, {0x3CF, 2},
        {0x3CE, 5}, {0x3CF, 0},     {0x3CE, 8}, {0x3CF, 0xFF},
    };
    EXPECT_EQ(host::kernel::io_port_seam::stop_recording(), expected);
  }
}

}  // namespace
