// The picture keeps its 4:3 shape in the terminal's cells and sits in the middle.
#include <gtest/gtest.h>

#include "present/termpic/frame_fit.h"

namespace host::termpic {
namespace {

struct FitCase {
  host::term::TerminalSize terminal;
  int spare_rows;
  PictureBox box;
};

TEST(FrameFit, KeepsTheShapeInTheCellShape) {
  const FitCase cases[] = {
      // No pixel size reported: the usual 1:2 cell; height limits a wide terminal.
      {{160, 50, 0, 0}, 0, {13, 0, 133, 50, 10, 20}},
      {{80, 24, 0, 0}, 0, {8, 0, 64, 24, 10, 20}},
      // A tall terminal: width limits, the picture is centred vertically.
      {{40, 50, 0, 0}, 0, {0, 17, 40, 15, 10, 20}},
      // A spare row at the bottom (images move the cursor below themselves).
      {{160, 50, 0, 0}, 1, {14, 0, 131, 49, 10, 20}},
      // Square cells reported by the terminal: 4:3 in cells too.
      {{200, 60, 1600, 480}, 0, {60, 0, 80, 60, 8, 8}},
      // 9 x 18 pixel cells of an 80 x 24 terminal.
      {{80, 24, 720, 432}, 0, {8, 0, 64, 24, 9, 18}},
      // Pixel sizes that cannot be right are ignored.
      {{80, 24, 5, 5}, 0, {8, 0, 64, 24, 10, 20}},
      // Too small for anything: still one cell.
      {{1, 1, 0, 0}, 0, {0, 0, 1, 1, 10, 20}},
      {{0, 0, 0, 0}, 1, {0, 0, 1, 1, 10, 20}},
  };
  for (const FitCase& c : cases) {
    const PictureBox box = fit_picture(c.terminal, c.spare_rows);
    SCOPED_TRACE(testing::Message() << c.terminal.cols << " x " << c.terminal.rows << " cells, "
                                    << c.terminal.width_px << " x " << c.terminal.height_px);
    EXPECT_EQ(box.left, c.box.left);
    EXPECT_EQ(box.top, c.box.top);
    EXPECT_EQ(box.cols, c.box.cols);
    EXPECT_EQ(box.rows, c.box.rows);
    EXPECT_EQ(box.cell_width, c.box.cell_width);
    EXPECT_EQ(box.cell_height, c.box.cell_height);
  }
}

}  // namespace
}  // namespace host::termpic
