// The plan's PNG encoder is lossless: what libpng reads back is the surface it was given, for
// real plans of several seeds and for pictures made to reach its edge cases.
#include "print/png_runs.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "print/drawing.h"
#include "print/write.h"
#include "support/generation.h"
#include "support/hand_grids.h"
#include "support/sizes.h"

namespace {

// cairo's RGB24 pixels as libpng reads the PNG back: RGB with `colour`, else the green alone.
std::vector<uint8_t> expected_bytes(const uint8_t* pixels, int width, int height, int stride,
                                    bool colour) {
  std::vector<uint8_t> bytes;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto word = reinterpret_cast<const uint32_t*>(pixels + y * stride)[x];
      if (colour) bytes.push_back(static_cast<uint8_t>(word >> 16));
      bytes.push_back(static_cast<uint8_t>(word >> 8));
      if (colour) bytes.push_back(static_cast<uint8_t>(word));
    }
  return bytes;
}

// libpng's reading checks every chunk's CRC and the stream's Adler-32 sum on the way.
std::vector<uint8_t> read_back(const std::vector<uint8_t>& png, int width, int height,
                               bool colour) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) return {};
  EXPECT_EQ(image.width, static_cast<png_uint_32>(width));
  EXPECT_EQ(image.height, static_cast<png_uint_32>(height));
  EXPECT_EQ(image.format, colour ? PNG_FORMAT_RGB : PNG_FORMAT_GRAY);
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) {
    ADD_FAILURE() << image.message;
    return {};
  }
  return bytes;
}

void expect_lossless(cairo_surface_t* surface, bool colour) {
  cairo_surface_flush(surface);
  const uint8_t* pixels = cairo_image_surface_get_data(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const std::vector<uint8_t> png = print::png_of_runs(pixels, width, height, stride, colour);
  EXPECT_EQ(read_back(png, width, height, colour),
            expected_bytes(pixels, width, height, stride, colour));
}

TEST(PngOfRuns, PlansReadBackAsDrawn) {
  for (const std::string line : {"", "abc", "00010765"}) {
    HandGrids grids;
    carve_entry stack[fixed::CELL_COUNT];
    int16_t seed_digits[8];
    parse_seed(line.c_str(), seed_digits);
    make_program_maze(seed_digits, grids.maze_table(), grids.wall_table(), stack);
    for (const auto& [width, height] : {std::pair{620, 877}, {2480, 3508}, {301, 97}}) {
      for (const bool solution : {false, true}) {
        SCOPED_TRACE("seed '" + line + "' at " + std::to_string(width) + " x " +
                     std::to_string(height) + (solution ? " with the solution" : ""));
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cairo_t* cr = cairo_create(surface);
        print::draw_plan(cr, width, height, grids.maze_table(), "Seed " + line, solution);
        cairo_destroy(cr);
        expect_lossless(surface, solution);
        cairo_surface_destroy(surface);
      }
    }
  }
  print::release_drawing_caches();
}

// Runs of every length around the longest match (258 bytes, 86 pixels of three), runs that
// end a row, rows of one pixel, colours whose unused top byte differs, and a picture large
// enough for the checksum's sums to be reduced between runs.
TEST(PngOfRuns, EdgeCasesReadBackAsGiven) {
  struct Case {
    int width, height;
  };
  for (const Case size : {Case{1, 1}, Case{1, 300}, Case{700, 3}, Case{259, 2}, Case{1500, 900}}) {
    for (const bool colour : {false, true}) {
      SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) +
                   (colour ? " in colour" : " in grey"));
      cairo_surface_t* surface =
          cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height);
      cairo_surface_flush(surface);
      uint8_t* pixels = cairo_image_surface_get_data(surface);
      const int stride = cairo_image_surface_get_stride(surface);
      uint32_t state = 12345;
      for (int y = 0; y < size.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + y * stride);
        for (int x = 0; x < size.width;) {
          state = state * 1103515245 + 12345;
          const int run = 1 + static_cast<int>(state >> 8) % (y % 3 == 0 ? 4 : 300);
          const uint8_t level = static_cast<uint8_t>(state >> 24);
          const uint32_t grey = 0x010101u * level;
          const uint32_t pixel = colour ? (state & 0xFFFFFF) : grey;
          for (int i = 0; i < run && x < size.width; ++i, ++x)
            row[x] = pixel | (static_cast<uint32_t>(i) << 24);
        }
      }
      cairo_surface_mark_dirty(surface);
      expect_lossless(surface, colour);
      cairo_surface_destroy(surface);
    }
  }
}

}  // namespace
