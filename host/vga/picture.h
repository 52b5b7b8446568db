// The adapter's picture as whole frames: colour indices, and the palette they are shown through.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "vga/adapter.h"

namespace host::vga {

// SCREEN_WIDTH x SCREEN_HEIGHT colour indices, row by row from the top left.
std::vector<uint8_t> index_picture(const Adapter& adapter);
// For each colour index, the 8-bit red, green and blue of the colour register it shows.
std::array<std::array<uint8_t, 3>, PALETTE_SIZE> shown_palette(const Adapter& adapter);

}  // namespace host::vga

namespace host {

// The machine's adapter as presenters see it: the picture it shows now, as 640 x 480 RGB
// bytes (each pixel's colour index through the palette and colour registers, each 6-bit
// component c as (c * 255 + 31) / 63), and a counter that moves whenever it may have changed.
void render_screen_rgb(uint8_t* rgb);
uint64_t screen_version();

}  // namespace host
