// The window's whole scale factor and the letterbox that keeps pixels square.
#include <gtest/gtest.h>

#include "present/window/scale.h"

namespace {

using host::window::letterbox;
using host::window::window_scale;

TEST(WindowScale, LargestWholeFactorThatLeavesRoom) {
  struct Case {
    int width, height, factor;
  };
  // clang-format off
  const Case cases[] = {
      {640, 480, 1},    // no room for a frame at all: still the picture's own size
      {320, 200, 1},    {1024, 768, 1},   {1366, 768, 1},
      {1280, 1024, 1},  // twice would take the whole width
      {1344, 1024, 2},  {1343, 1024, 1},  {1920, 1080, 2},  {1920, 1040, 2},
      {1920, 1023, 1},  // twice would leave less than the frame's room in height
      {1600, 1200, 2},  {2560, 1440, 2},  {2560, 1600, 3},  {3840, 2160, 4},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(window_scale(0, c.width, c.height), c.factor) << c.width << " x " << c.height;
  }
}

TEST(WindowScale, AFactorAskedForIsTakenOnlyWhereThePictureFits) {
  struct Case {
    int wanted, width, height;
    std::optional<int> factor;
  };
  const Case cases[] = {
      {1, 640, 480, 1},   {1, 639, 480, {}},   {1, 640, 479, {}},     {1, 3840, 2160, 1},
      {2, 1280, 960, 2},  // no room is kept for the frame when the user asks
      {2, 1279, 960, {}}, {2, 1920, 959, {}},  {3, 1600, 1200, {}},   {3, 1920, 1440, 3},
      {4, 3840, 2160, 4}, {5, 3840, 2160, {}}, {16, 10240, 7680, 16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(window_scale(c.wanted, c.width, c.height), c.factor)
        << c.wanted << " on " << c.width << " x " << c.height;
  }
}

TEST(WindowScale, LetterboxCentresTheLargestWholeMultiple) {
  struct Case {
    int width, height;
    SDL_Rect place;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1280, 960, {0, 0, 1280, 960}},
      {1920, 1080, {320, 60, 1280, 960}},  // full screen on a wide desktop
      {1300, 1000, {10, 20, 1280, 960}},
      {1279, 959, {319, 239, 640, 480}},  // one pixel short of twice: once, centred
      {2000, 480, {680, 0, 640, 480}},
      {320, 240, {0, 0, 320, 240}},  // smaller than the picture: shrunk in proportion
      {400, 240, {40, 0, 320, 240}},
      {320, 400, {0, 80, 320, 240}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const SDL_Rect r = letterbox(c.width, c.height);
    EXPECT_EQ(r.x, c.place.x);
    EXPECT_EQ(r.y, c.place.y);
    EXPECT_EQ(r.w, c.place.w);
    EXPECT_EQ(r.h, c.place.h);
  }
}

}  // namespace
