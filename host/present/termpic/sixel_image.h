// The screen's frame as one sixel image in its own colours, run-length encoded, of a given size.
#pragma once
#include <cstdint>
#include <string>

namespace host::termpic {

// The largest sixel image xterm shows by default; a terminal may allow more or less, and
// says so when asked.
constexpr int SIXEL_LIMIT_WIDTH = 1000;
constexpr int SIXEL_LIMIT_HEIGHT = 1000;
// Asks the terminal for the largest sixel image it shows ("ESC [ ? 2 ; 1 S", the graphics
// attribute's read); it answers "ESC [ ? 2 ; 0 ; width ; height S", or nothing at all.
constexpr const char* SIXEL_LIMIT_QUESTION = "\x1b[?2;1S";

// The SCREEN_WIDTH x SCREEN_HEIGHT RGB frame as a sixel image of width x height pixels, each
// showing the frame's pixel at the same place (nearest, by truncation), at the cursor. The
// frame's colours (the adapter's screen has 16) become colour registers in the order they
// first appear, at most 256 of them (any further colour takes the last register); a register's
// colour is given in percent, as sixels have it.
std::string sixel_image(const uint8_t* rgb, int width, int height);

// The size of image for a box of width x height pixels within a terminal's largest image:
// the box itself if it fits, else the largest size of the box's shape that does.
void fit_sixel_size(int& width, int& height, int limit_width, int limit_height);

}  // namespace host::termpic
