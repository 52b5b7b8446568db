// The screen's frame as one kitty image: its own pixels, compressed, placed in a box of cells.
#pragma once
#include <cstdint>
#include <string>

namespace host::termpic {

// The kitty graphics protocol's sequences that show the SCREEN_WIDTH x SCREEN_HEIGHT RGB
// frame scaled into cols x rows cells at the cursor: the pixels as they are (f=24),
// compressed with zlib (o=z), in chunks of base64 the protocol allows, the terminal's
// replies suppressed (q=2).
std::string kitty_image(const uint8_t* rgb, int cols, int rows);

// The largest base64 payload the protocol allows in one chunk.
constexpr size_t KITTY_CHUNK = 4096;

}  // namespace host::termpic
