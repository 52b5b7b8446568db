// Makes the desktop icon from one of the program's screenshots: a square of the picture, scaled
// down.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Cuts a square out of a PNG and shrinks it to an icon. main reads the file into a Picture,
// content_square finds the part that is not black, scaled averages that square down to the wanted
// size, and the result is written as another PNG. Pixels are held as three bytes each throughout,
// which both PNG functions request as their format.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;  // row by row, three bytes a pixel
  const unsigned char* at(int x, int y) const {
    return &rgb[(static_cast<size_t>(y) * width + x) * 3];
  }
};

bool read_png(const char* path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) return false;
  // Must be set before the size is computed and the pixels are read: PNG_IMAGE_SIZE depends on it,
  // and libpng converts the file's pixels to it.
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
}

bool write_png(const char* path, const Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path, 0, picture.rgb.data(), 0, nullptr) != 0;
}

// The square as high as the part of the picture that is not black, centred on that part:
// the relief without the black around it.
struct Square {
  int left, top, side;
};

Square content_square(const Picture& picture) {
  int left = picture.width, right = -1, top = picture.height, bottom = -1;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const unsigned char* p = picture.at(x, y);
      if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  // right is still -1 when every pixel is black; the largest square at the top left is taken then.
  if (right < 0) return {0, 0, std::min(picture.width, picture.height)};
  // The side is limited to the width, so the clamp below has valid bounds. Content in columns 100
  // to 299 and 150 rows high gives centre 200 and left 125.
  const int side = std::min(bottom - top + 1, picture.width);
  const int centre = (left + right + 1) / 2;
  return {std::clamp(centre - side / 2, 0, picture.width - side), top, side};
}

// Each icon pixel is the mean of the part of the square it covers, partly covered source
// pixels counting by the part covered.
Picture scaled(const Picture& picture, const Square& square, int size) {
  Picture icon{size, size, std::vector<unsigned char>(static_cast<size_t>(size) * size * 3)};
  const double step = static_cast<double>(square.side) / size;
  // The length that the span a0 to a1 shares with source pixel b, which reaches from b to b + 1; 0
  // when they do not meet.
  const auto overlap = [](double a0, double a1, int b) {
    return std::max(0.0, std::min(a1, b + 1.0) - std::max(a0, double(b)));
  };
  for (int iy = 0; iy < size; ++iy) {
    const double y0 = iy * step, y1 = y0 + step;
    for (int ix = 0; ix < size; ++ix) {
      const double x0 = ix * step, x1 = x0 + step;
      double sum[3] = {0, 0, 0}, weight = 0;
      // With side 5 and size 2, step is 2.5: the first icon pixel takes source pixels 0 and 1
      // whole and half of 2, the second the other half of 2, then 3 and 4. The test against side
      // keeps a rounded-up x1 or y1 from reaching past the square.
      for (int sy = static_cast<int>(y0); sy < y1 && sy < square.side; ++sy)
        for (int sx = static_cast<int>(x0); sx < x1 && sx < square.side; ++sx) {
          const double w = overlap(x0, x1, sx) * overlap(y0, y1, sy);
          const unsigned char* p = picture.at(square.left + sx, square.top + sy);
          for (int c = 0; c < 3; ++c) sum[c] += w * p[c];
          weight += w;
        }
      unsigned char* out = &icon.rgb[(static_cast<size_t>(iy) * size + ix) * 3];
      for (int c = 0; c < 3; ++c) out[c] = static_cast<unsigned char>(std::lround(sum[c] / weight));
    }
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SCREENSHOT.png SIZE ICON.png\n", argv[0]);
    return 2;
  }
  // atoi gives 0 for text that is not a number, which the size test below refuses.
  const int size = std::atoi(argv[2]);
  Picture picture;
  if (!read_png(argv[1], picture) || size <= 0) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  const Square square = content_square(picture);
  // Icons are only scaled down or kept at the same size, so step is at least 1.
  if (size > square.side) {
    std::fprintf(stderr, "%s: %d is larger than the picture's %d\n", argv[0], size, square.side);
    return 1;
  }
  if (!write_png(argv[3], scaled(picture, square, size))) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
    return 1;
  }
  return 0;
}
