// Frames of the adapter's picture, for presenters and screenshots.
#include "vga/picture.h"

namespace host::vga {

// Reads the adapter pixel by pixel into whole frames, as colour indices or as finished RGB bytes.
// For RGB, the palette is resolved once into a table, and each pixel's index then picks its entry.
std::vector<uint8_t> index_picture(const Adapter& adapter) {
  std::vector<uint8_t> indices(SCREEN_WIDTH * SCREEN_HEIGHT);
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x)
      indices[y * SCREEN_WIDTH + x] = adapter.pixel_index(x, y);
  }
  return indices;
}

std::array<std::array<uint8_t, 3>, PALETTE_SIZE> shown_palette(const Adapter& adapter) {
  std::array<std::array<uint8_t, 3>, PALETTE_SIZE> rgb{};
  for (int i = 0; i < PALETTE_SIZE; ++i) {
    // A palette entry of 20 picks register 20 & 15 = 4, whose default red of 42 becomes 170.
    const Colour c = adapter.colours().get(adapter.palette().colour_register(i));
    rgb[i] = {eight_bit(c.red), eight_bit(c.green), eight_bit(c.blue)};
  }
  return rgb;
}

}  // namespace host::vga

namespace host {

// The caller's buffer must hold 640 * 480 * 3 = 921600 bytes.
void render_screen_rgb(uint8_t* rgb) {
  const vga::Adapter& adapter = vga::adapter();
  const auto palette = vga::shown_palette(adapter);
  for (int y = 0; y < vga::SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < vga::SCREEN_WIDTH; ++x) {
      const auto& colour = palette[adapter.pixel_index(x, y)];
      for (int c = 0; c < 3; ++c) *rgb++ = colour[c];
    }
  }
}

uint64_t screen_version() { return vga::adapter().version(); }

}  // namespace host
