// maze-print run as a user runs it: its grid is the program's, its plan shows that grid's
// walls, and its relief shrunk to the screen's size looks like the program's screenshot.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "maze/stages.h"
#include "support/generation.h"
#include "support/hand_grids.h"
#include "support/read_file.h"
#include "support/read_png.h"
#include "support/scratch_folder.h"
#include "support/sizes.h"

namespace {

const std::vector<std::string> SEED_LINES = {"", "7", "abc", "12345678", "hello world", "00010765"};

// The line as one word for the shell.
std::string quoted(const std::string& text) {
  std::string word = "'";
  for (const char ch : text) word += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return word + "'";
}

int run(const std::string& command) { return std::system(command.c_str()); }

// The program's grid of the seed line, from its maze stage.
std::string program_grid(const std::string& line, bool solution) {
  HandGrids grids;
  carve_entry stack[fixed::CELL_COUNT];
  int16_t seed_digits[8];
  parse_seed(line.c_str(), seed_digits);
  make_program_maze(seed_digits, grids.maze_table(), grids.wall_table(), stack);
  std::string text = maze_text(grids.maze_table(), fixed::MAZE_MAX_COL, fixed::MAZE_MAX_ROW);
  if (!solution)
    for (char& ch : text)
      if (ch == 'S') ch = ' ';
  return text;
}

// An RGB picture read whole.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

Picture read_rgb(const std::filesystem::path& path) {
  Picture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return picture;
  image.format = PNG_FORMAT_RGB;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) return {};
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  return picture;
}

class MazePrint : public ::testing::Test {
 protected:
  ScratchFolder scratch{"maze_print_test"};
  std::filesystem::path file(const std::string& name) const { return scratch.path() / name; }
};

TEST_F(MazePrint, TextIsTheProgramsGrid) {
  for (const std::string& line : SEED_LINES) {
    for (const bool solution : {false, true}) {
      SCOPED_TRACE("seed '" + line + "'" + (solution ? " with the solution" : ""));
      const auto out = file("grid.txt");
      ASSERT_EQ(run(std::string(MAZE_PRINT) + " --seed=" + quoted(line) +
                    (solution ? " --solution" : "") + " >" + out.string()),
                0);
      EXPECT_EQ(read_file(out), program_grid(line, solution));
    }
  }
}

// The plan's hexagons are regular, flat side up: a grid column is 3/8 of the circumradius R
// across, a grid row sqrt(3)/4 R down. The walls' outline, found as the extent of the black
// pixels, runs from the leftmost corner of hex column 0 (column 3, less R) to the rightmost
// of hex column 18 and from row 0 to row 52, widened by half a wall's width on every side.
TEST_F(MazePrint, PlanHasWallPixelsWhereTheGridHasWalls) {
  for (const std::string& line : {std::string("abc"), std::string("00010765")}) {
    SCOPED_TRACE("seed '" + line + "'");
    const auto out = file("plan.png");
    ASSERT_EQ(run(std::string(MAZE_PRINT) + " --seed=" + quoted(line) + " --size=1600x1400 -o " +
                  out.string()),
              0);
    const Picture plan = read_rgb(out);
    ASSERT_EQ(plan.width, 1600);
    const auto black = [&](int x, int y) {
      const uint8_t* p = plan.at(x, y);
      return p[0] < 64 && p[1] < 64 && p[2] < 64;
    };
    int left = plan.width, right = -1, top = plan.height, bottom = -1;
    for (int y = 0; y < plan.height; ++y)
      for (int x = 0; x < plan.width; ++x)
        if (black(x, y)) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, 0) << "no walls at all";
    const double radius = (right + 1 - left) / 29.14;
    EXPECT_NEAR((bottom + 1 - top) / radius, 13 * std::sqrt(3.0) + 0.14, 0.1) << "not regular";
    const auto pixel_x = [&](int col) {
      return static_cast<int>(left + (0.07 + col * 0.375 - 0.125) * radius);
    };
    const auto pixel_y = [&](int row) {
      return static_cast<int>(top + (0.07 + row * std::sqrt(3.0) / 4) * radius);
    };
    const std::string grid = program_grid(line, false);
    const auto held = [&](int col, int row) { return grid[row * (fixed::MAZE_COLS + 1) + col]; };
    for (int c = 0; c < fixed::HEX_COLS; ++c) {
      for (int r = 0; r < (c % 2 == 0 ? fixed::HEX_ROWS : fixed::HEX_ROWS - 1); ++r) {
        const int col = 4 * c + 3, row = c % 2 == 0 ? 4 * r + 2 : 4 * r + 4;
        EXPECT_FALSE(black(pixel_x(col), pixel_y(row))) << "cell (" << c << ", " << r << ")";
        for (const auto& [dc, dr] :
             {std::pair{0, -2}, {2, -1}, {2, 1}, {0, 2}, {-2, 1}, {-2, -1}}) {
          const bool wall = held(col + dc, row + dr) == 'W';
          EXPECT_EQ(black(pixel_x(col + dc), pixel_y(row + dr)), wall)
              << "the side (" << dc << ", " << dr << ") of cell (" << c << ", " << r << ")";
        }
      }
    }
  }
}

// The relief at 2560 x 1920, each 4 x 4 block averaged, against the program's screenshot of
// the same seed: over these lines and three more, with and without the solution, the mean
// difference is 0.84 to 0.89 % of full scale, and 3.2 to 3.7 % of the pixels differ by more
// than a tenth of it (anti-aliased edges against hard ones). Without the drop of half a row
// that matches the painter's scan lines, the mean is 1.17 %.
TEST_F(MazePrint, ReliefShrunkIsCloseToTheScreenshot) {
  for (const std::string& line : {std::string(""), std::string("abc"), std::string("00010765")}) {
    for (const bool solution : {false, true}) {
      SCOPED_TRACE("seed '" + line + "'" + (solution ? " with the solution" : ""));
      const auto relief = file("relief.png"), shot = file("shot.png");
      ASSERT_EQ(run(std::string(MAZE_PRINT) + " --seed=" + quoted(line) + " --relief" +
                    (solution ? " --solution" : "") + " -o " + relief.string()),
                0);
      ASSERT_EQ(run(std::string(MAZE) + " --display=none --seed=" + quoted(line) + " --keys=" +
                    (solution ? "Sx" : "x") + " --screenshot=" + shot.string() + " >/dev/null"),
                0);
      const Picture big = read_rgb(relief);
      const ReadBack screen = read_png(shot.string());
      ASSERT_EQ(big.width, 2560);
      ASSERT_EQ(big.height, 1920);
      ASSERT_EQ(screen.width, 640u);
      double difference = 0;
      int far_off = 0;
      for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
          const png_color colour = screen.palette[screen.indices[y * 640 + x]];
          const int expected[3] = {colour.red, colour.green, colour.blue};
          bool off = false;
          for (int channel = 0; channel < 3; ++channel) {
            int sum = 0;
            for (int dy = 0; dy < 4; ++dy)
              for (int dx = 0; dx < 4; ++dx) sum += big.at(4 * x + dx, 4 * y + dy)[channel];
            const double d = std::abs(sum / 16.0 - expected[channel]);
            difference += d;
            off = off || d > 25.5;
          }
          far_off += off;
        }
      }
      EXPECT_LT(difference / (640 * 480 * 3) / 255, 0.0100);
      EXPECT_LT(far_off / (640.0 * 480), 0.045);
    }
  }
}

}  // namespace
