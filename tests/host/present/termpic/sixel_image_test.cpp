// Sixel images decoded again: every pixel in its register, each register the frame's colour.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "present/presenter.h"
#include "present/termpic/sixel_image.h"

namespace host::termpic {
namespace {

// What a terminal makes of a sixel image: its declared size, the registers' colours in
// percent, and the register each pixel was painted in (-1 where none was); a pixel painted
// twice is counted.
struct Decoded {
  int width = 0, height = 0;
  std::map<int, std::vector<int>> registers;
  std::vector<int> pixels;
  int painted_twice = 0;
  std::string error;
};

Decoded decode(const std::string& image) {
  Decoded d;
  const std::string start = "\x1bP0;1;0q", end = "\x1b\\";
  if (image.rfind(start, 0) != 0 || image.size() < start.size() + end.size() ||
      image.compare(image.size() - end.size(), end.size(), end) != 0) {
    d.error = "not one sixel image";
    return d;
  }
  size_t at = start.size();
  const size_t stop = image.size() - end.size();
  const auto numbers = [&] {
    std::vector<int> values;
    do {
      int n = 0;
      while (at < stop && std::isdigit(static_cast<unsigned char>(image[at])))
        n = n * 10 + (image[at++] - '0');
      values.push_back(n);
    } while (at < stop && image[at] == ';' && ++at);
    return values;
  };
  int x = 0, band = 0, current = -1;
  while (at < stop) {
    const char ch = image[at++];
    if (ch == '"') {
      const std::vector<int> v = numbers();
      if (v.size() != 4) d.error = "raster attributes";
      else d.width = v[2], d.height = v[3];
      d.pixels.assign(static_cast<size_t>(d.width * d.height), -1);
    } else if (ch == '#') {
      const std::vector<int> v = numbers();
      if (v.size() == 5 && v[1] == 2) d.registers[v[0]] = {v[2], v[3], v[4]};
      else if (v.size() == 1 && d.registers.count(v[0])) current = v[0];
      else d.error = "register";
    } else if (ch == '$') {
      x = 0;
    } else if (ch == '-') {
      x = 0;
      band += 6;
    } else if (ch == '!' || (ch >= '?' && ch <= '~')) {
      int count = 1;
      char data = ch;
      if (ch == '!') {
        count = numbers()[0];
        data = image[at++];
      }
      if (current < 0 || data < '?' || data > '~') d.error = "data";
      for (int n = 0; n < count; ++n, ++x) {
        for (int k = 0; k < 6; ++k) {
          if (!((data - '?') >> k & 1)) continue;
          const int y = band + k;
          if (x >= d.width || y >= d.height) {
            d.error = "outside the image";
            continue;
          }
          int& pixel = d.pixels[static_cast<size_t>(y * d.width + x)];
          d.painted_twice += pixel >= 0;
          pixel = current;
        }
      }
    } else {
      d.error = std::string("unexpected ") + ch;
    }
    if (!d.error.empty()) return d;
  }
  return d;
}

// Black above, grey bands of the adapter's levels below, a red block: a maze picture's colours.
std::vector<uint8_t> banded_frame() {
  std::vector<uint8_t> rgb(host::present::FRAME_BYTES, 0);
  for (int y = 160; y < vga::SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < vga::SCREEN_WIDTH; ++x) {
      uint8_t* px = &rgb[static_cast<size_t>((y * vga::SCREEN_WIDTH + x) * 3)];
      const int level = 4 * ((x / 46 + y / 7) % 15);  // colour registers 0..14
      px[0] = px[1] = px[2] = static_cast<uint8_t>((level * 255 + 31) / 63);
      if (y >= 300 && y < 380 && x >= 200 && x < 440) {
        px[0] = (60 * 255 + 31) / 63;
        px[1] = px[2] = 0;
      }
    }
  }
  return rgb;
}

int percent(uint8_t value) { return (value * 100 + 127) / 255; }

// Every pixel of the image is the frame's pixel at the same place, in a register of its
// colour, one register for each colour; sizes larger, smaller and not multiples of six.
TEST(SixelImage, DecodesToTheFrameScaledToItsSize) {
  const std::vector<uint8_t> rgb = banded_frame();
  for (const auto& [width, height] : {std::pair{640, 480}, std::pair{1300, 980}, std::pair{32, 24},
                                      std::pair{101, 77}, std::pair{1, 1}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const Decoded d = decode(sixel_image(rgb.data(), width, height));
    ASSERT_EQ(d.error, "");
    ASSERT_EQ(d.width, width);
    ASSERT_EQ(d.height, height);
    EXPECT_EQ(d.painted_twice, 0);
    std::map<int, int> register_of_colour;
    long wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int sx = x * vga::SCREEN_WIDTH / width, sy = y * vga::SCREEN_HEIGHT / height;
        const uint8_t* px = &rgb[static_cast<size_t>((sy * vga::SCREEN_WIDTH + sx) * 3)];
        const int reg = d.pixels[static_cast<size_t>(y * width + x)];
        const int colour = px[0] << 16 | px[1] << 8 | px[2];
        const auto [known, added] = register_of_colour.emplace(colour, reg);
        const bool right =
            reg >= 0 && known->second == reg &&
            d.registers.at(reg) == std::vector<int>{percent(px[0]), percent(px[1]), percent(px[2])};
        wrong += !right;
      }
    }
    EXPECT_EQ(wrong, 0);
    // The registers are the frame's colours, whichever of them the image shows.
    std::map<int, int> frame_colours;
    for (size_t p = 0; p < rgb.size(); p += 3)
      ++frame_colours[rgb[p] << 16 | rgb[p + 1] << 8 | rgb[p + 2]];
    EXPECT_EQ(d.registers.size(), frame_colours.size()) << "one register per colour";
  }
}

TEST(SixelImage, SizesBeyondTheLimitShrinkToItKeepingTheShape) {
  struct Case {
    int width, height, limit_width, limit_height, fitted_width, fitted_height;
  };
  const Case cases[] = {
      {1300, 980, 1000, 1000, 1000, 753},
      {800, 600, 1000, 1000, 800, 600},
      {1000, 1000, 1000, 1000, 1000, 1000},
      {1200, 1800, 1000, 1000, 666, 1000},
      {4000, 3000, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    int width = c.width, height = c.height;
    fit_sixel_size(width, height, c.limit_width, c.limit_height);
    EXPECT_EQ(width, c.fitted_width);
    EXPECT_EQ(height, c.fitted_height);
  }
}

}  // namespace
}  // namespace host::termpic
