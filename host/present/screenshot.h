// The screen as a PNG file: 640 x 480, indexed colour, one palette entry per colour index.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

using ScreenPalette = std::array<std::array<uint8_t, 3>, 16>;

// Writes the SCREEN_WIDTH x SCREEN_HEIGHT indices (0..15, row by row) with the palette's
// 8-bit colours, through a temporary file beside path that is renamed to path at the end:
// a write that fails leaves no file of either name. False, with the reason in `why`, on failure.
bool write_screenshot(const std::string& path, const std::vector<uint8_t>& indices,
                      const ScreenPalette& palette, std::string& why);

// The graphics mode's end listener of a run with --screenshot: writes the adapter's screen to
// that file. A failure is told on standard error and remembered for screenshot_failed().
void take_screenshot();
bool screenshot_failed();

}  // namespace host
