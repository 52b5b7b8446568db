// The quad painter: the fit, the entry tests, the scan fill in edge order, the solution pass.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "display/edge_crossing.h"
#include "graphics_fixture.h"
#include "surface/surface.h"
#include "vga/picture.h"

namespace {

using Corners = std::array<std::pair<int, int>, 4>;  // (x, y) in corner order

// A mesh of rows x cols points with the screen's extents (0..639 across, 0..479 up), so that
// the fit is the identity: a point at (u, v) lands at x = u, y = 479 - v.
struct SmallMesh {
  int16_t rows, cols;
  std::vector<float> y, z;
  std::vector<uint8_t> shade, tag;
  std::vector<int16_t> order_row, order_col;
  double y_min = 0, y_max = 639, z_min = 0, z_max = 479;

  SmallMesh(int16_t r, int16_t c)
      : rows(r), cols(c), y(r * c), z(r * c), shade(r * c, 7), tag(r * c, TAG_FLOOR) {}

  int point(int r, int c) const { return r * cols + c; }
  void place(int r, int c, int x, int screen_y) {
    y[point(r, c)] = static_cast<float>(x);
    z[point(r, c)] = static_cast<float>(479 - screen_y);
  }
  // The quad of entry (r, c) on these screen corners.
  void quad(int r, int c, const Corners& corners) {
    place(r, c, corners[0].first, corners[0].second);
    place(r + 1, c, corners[1].first, corners[1].second);
    place(r + 1, c + 1, corners[2].first, corners[2].second);
    place(r, c + 1, corners[3].first, corners[3].second);
  }
  void enter(int r, int c) {
    order_row.push_back(static_cast<int16_t>(r));
    order_col.push_back(static_cast<int16_t>(c));
  }
  // Paints; returns how many pixels were written.
  uint64_t paint(bool show_solution) {
    const uint64_t before = host::vga::adapter().version();
    paint_quads(rows, order_row.data(), cols, order_col.data(),
                static_cast<int32_t>(order_row.size()), y.data(), z.data(), y_min, y_max, z_min,
                z_max, shade.data(), tag.data(), show_solution ? 1 : 0);
    return host::vga::adapter().version() - before;
  }
};

struct Span {
  int y, first, last;
};

// The picture holds exactly these spans in this colour, and nothing else.
void expect_picture(const std::vector<Span>& spans, uint8_t colour) {
  std::vector<uint8_t> expected(640 * 480, 0);
  for (const Span& s : spans) {
    for (int x = s.first; x <= s.last; ++x) expected[s.y * 640 + x] = colour;
  }
  const std::vector<uint8_t> picture = host::vga::index_picture(host::vga::adapter());
  int wrong = 0;
  for (int i = 0; i < 640 * 480 && wrong < 5; ++i) {
    if (picture[i] != expected[i]) {
      ADD_FAILURE() << "pixel (" << i % 640 << ", " << i / 640 << ") is " << int(picture[i])
                    << ", expected " << int(expected[i]);
      ++wrong;
    }
  }
}

std::vector<Span> rectangle(int top, int bottom, int left, int right) {
  std::vector<Span> spans;
  for (int y = top; y <= bottom; ++y) spans.push_back({y, left, right});
  return spans;
}

using QuadPainter = GraphicsScreen;

TEST_F(QuadPainter, FillsASquareFromItsSecondLineDownBothEndsIncluded) {
  SmallMesh mesh(2, 2);
  mesh.quad(0, 0, {{{10, 10}, {10, 20}, {20, 20}, {20, 10}}});
  mesh.enter(0, 0);
  EXPECT_EQ(mesh.paint(false), 110u);
  expect_picture(rectangle(11, 20, 10, 20), 7);
}

TEST_F(QuadPainter, PairsCrossingsInEdgeOrderNeverSortedByX) {
  SmallMesh mesh(2, 2);
  mesh.quad(0, 0, {{{0, 0}, {10, 10}, {20, 0}, {10, 20}}});
  mesh.enter(0, 0);
  // Lines 1 to 10 have four crossings, painted as two spans: edges 0-1 with 1-2 (the notch),
  // then 2-3 with 3-0, which covers it; line 5 is 5..15, then 2..17.
  EXPECT_EQ(mesh.paint(false), 310u);
  expect_picture(
      {{1, 0, 19},  {2, 1, 19},  {3, 1, 18},  {4, 2, 18},  {5, 2, 17},  {6, 3, 17},  {7, 3, 16},
       {8, 4, 16},  {9, 4, 15},  {10, 5, 15}, {11, 5, 14}, {12, 6, 14}, {13, 6, 13}, {14, 7, 13},
       {15, 7, 12}, {16, 8, 12}, {17, 8, 11}, {18, 9, 11}, {19, 9, 10}, {20, 10, 10}},
      7);
}

TEST_F(QuadPainter, AQuadOnOneScanLinePaintsNothing) {
  SmallMesh mesh(2, 2);
  mesh.quad(0, 0, {{{10, 50}, {200, 50}, {300, 50}, {20, 50}}});
  mesh.enter(0, 0);
  EXPECT_EQ(mesh.paint(false), 0u);
}

TEST_F(QuadPainter, FitsTheExtentsToTheScreen) {
  struct Case {
    const char* what;
    double y_extent, z_extent;
    std::vector<Span> picture;  // the quad spanning the extents
  } const cases[] = {
      // S = 1, OX = 0, OY = -189.5: (y_min, z_min) at (0, 289), (y_max, z_max) at (639, 189).
      {"wider than the screen", 639, 100, rectangle(190, 289, 0, 639)},
      // S = 1, OX = 269.5, OY = 0: (y_min, z_min) at (269, 479), (y_max, z_max) at (369, 0).
      {"taller than the screen", 100, 479, rectangle(1, 479, 269, 369)},
      // Exactly the screen's proportion: S = 639 / Y, both offsets 0, the whole screen.
      {"the screen's proportion", 1278, 958, rectangle(1, 479, 0, 639)},
      {"no extent", 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallMesh mesh(2, 2);
    mesh.y_min = -3.0;
    mesh.z_min = 12.0;
    mesh.y_max = mesh.y_min + c.y_extent;
    mesh.z_max = mesh.z_min + c.z_extent;
    const auto at = [&](int r, int col, double u, double v) {
      mesh.y[mesh.point(r, col)] = static_cast<float>(u);
      mesh.z[mesh.point(r, col)] = static_cast<float>(v);
    };
    at(0, 0, mesh.y_min, mesh.z_min);
    at(1, 0, mesh.y_min, mesh.z_max);
    at(1, 1, mesh.y_max, mesh.z_max);
    at(0, 1, mesh.y_max, mesh.z_min);
    mesh.enter(0, 0);
    mesh.paint(false);
    expect_picture(c.picture, 7);
    blank_screen();
  }
}

TEST_F(QuadPainter, EntriesOfTheLastRowOrColumnAndQuadsFacingAwayPaintNothing) {
  SmallMesh mesh(3, 3);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) mesh.place(r, c, 100 * c, 100 * r);
  }
  std::fill(mesh.tag.begin(), mesh.tag.end(), TAG_SOLUTION_WALL);
  mesh.shade[mesh.point(0, 0)] = SHADE_AWAY;
  for (const auto& [r, c] : {std::pair{2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}, {0, 0}})
    mesh.enter(r, c);
  EXPECT_EQ(mesh.paint(false), 0u);
  EXPECT_EQ(mesh.paint(true), 0u);
  // The same quad with the last shade below SHADE_AWAY paints.
  mesh.shade[mesh.point(0, 0)] = SHADE_AWAY - 1;
  EXPECT_EQ(mesh.paint(false), 101u * 100u);
}

TEST_F(QuadPainter, TheSolutionPassPaintsOnlyQuadsTaggedAtAllFourCornersInRed) {
  // Two quads side by side; the left one has all four corners tagged.
  SmallMesh mesh(2, 3);
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) mesh.place(r, c, 10 + 20 * c, 10 + 20 * r);
  }
  mesh.tag[mesh.point(0, 0)] = mesh.tag[mesh.point(1, 0)] = TAG_SOLUTION_WALL;
  mesh.tag[mesh.point(0, 1)] = mesh.tag[mesh.point(1, 1)] = TAG_SOLUTION_WALL;
  mesh.tag[mesh.point(0, 2)] = TAG_SOLUTION_WALL;  // three of the right quad's four
  mesh.shade[mesh.point(0, 1)] = 3;
  mesh.enter(0, 0);
  mesh.enter(0, 1);
  // Each quad paints 21 x 20 pixels; the shared edge is painted by both, the later wins.
  EXPECT_EQ(mesh.paint(false), 840u);
  std::vector<Span> left = rectangle(11, 30, 10, 29), right = rectangle(11, 30, 30, 50);
  EXPECT_EQ(mesh.paint(true), 420u);
  std::vector<uint8_t> picture = host::vga::index_picture(host::vga::adapter());
  for (const Span& s : left) {
    for (int x = s.first; x <= s.last; ++x) EXPECT_EQ(picture[s.y * 640 + x], SOLUTION_COLOUR);
  }
  for (const Span& s : right) {
    // The red quad includes the shared edge at x = 30.
    for (int x = s.first; x <= s.last; ++x)
      EXPECT_EQ(picture[s.y * 640 + x], x == 30 ? SOLUTION_COLOUR : 3);
  }
}

// The painter's crossings in integers against the formula in doubles, for every edge within
// the screen and every line it crosses. Both depend on the line only through y - ya, so each
// edge is placed with its upper end on line 0; for each of the two directions along it, xa
// is taken at both ends of the range the edge leaves it on the screen.
TEST(EdgeCrossing, EqualsTheTruncatedDoubleFormulaOnEveryEdgeAndLineOfTheScreen) {
  const auto by_doubles = [](int xa, int ya, int xb, int yb, int y) {
    return static_cast<int16_t>(xa + static_cast<double>(xb - xa) * static_cast<double>(y - ya) /
                                         static_cast<double>(yb - ya));
  };
  long mismatches = 0;
  for (int height = 1; height <= 479; ++height) {
    for (int dx = -639; dx <= 639; ++dx) {
      const int lowest_xa = dx < 0 ? -dx : 0, highest_xa = dx < 0 ? 639 : 639 - dx;
      for (const int xa : {lowest_xa, highest_xa}) {
        const auto xb = static_cast<int16_t>(xa + dx);
        for (const bool downward : {true, false}) {
          const auto ya = static_cast<int16_t>(downward ? 0 : height);
          const auto yb = static_cast<int16_t>(downward ? height : 0);
          const auto x0 = static_cast<int16_t>(xa);
          const int32_t denominator = crossing_denominator(ya, yb);
          const int32_t step = crossing_step(x0, ya, xb, yb);
          const int32_t numerator = crossing_numerator(x0, ya, xb, yb, 0);
          for (int y = 1; y <= height; ++y) {
            const int16_t expected = by_doubles(xa, ya, xb, yb, y);
            if (crossing_at(numerator, step, denominator, y) == expected) continue;
            if (++mismatches <= 5)
              ADD_FAILURE() << "edge (" << xa << ", " << ya << ") to (" << xb << ", " << yb
                            << "), line " << y << ": " << expected;
          }
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
