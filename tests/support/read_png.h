// A PNG file read back whole for a test: its header, palette, texts and 8-bit pixels.
#pragma once
#include <png.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct ReadBack {
  png_uint_32 width = 0, height = 0;
  int bit_depth = 0, colour_type = 0;
  std::vector<png_color> palette;
  std::vector<uint8_t> indices;  // one byte per pixel, row by row: only for 8-bit palettes
  std::map<std::string, std::string> texts;
};

// Nothing (width 0) when the file cannot be read as a PNG.
inline ReadBack read_png(const std::string& path) {
  ReadBack png_file;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return png_file;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_read_info(png, info);
    png_file.width = png_get_image_width(png, info);
    png_file.height = png_get_image_height(png, info);
    png_file.bit_depth = png_get_bit_depth(png, info);
    png_file.colour_type = png_get_color_type(png, info);
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    png_file.palette.assign(colours, colours + count);
    png_textp texts = nullptr;
    const int text_count = png_get_text(png, info, &texts, nullptr);
    for (int i = 0; i < text_count; ++i) png_file.texts[texts[i].key] = texts[i].text;
    if (png_file.colour_type == PNG_COLOR_TYPE_PALETTE && png_file.bit_depth == 8) {
      png_file.indices.resize(static_cast<size_t>(png_file.width) * png_file.height);
      for (png_uint_32 y = 0; y < png_file.height; ++y) {
        png_read_row(png, png_file.indices.data() + y * png_file.width, nullptr);
      }
    }
  } else {
    png_file = ReadBack{};
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return png_file;
}
