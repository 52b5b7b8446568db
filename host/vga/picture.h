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
