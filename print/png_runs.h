// A PNG encoder for pictures made of long runs of one colour, such as the plan's page.
#pragma once
#include <cstdint>
#include <vector>

namespace print {

// The PNG of a picture of width x height pixels in cairo's RGB24 layout (`stride` bytes a
// row), 8-bit RGB with `colour`, else 8-bit grey taken from the green channel. Every run of
// one colour costs a few codes and no search, so a page of millions of pixels takes a few
// milliseconds; what is not a run is written as it is.
std::vector<uint8_t> png_of_runs(const uint8_t* pixels, int width, int height, int stride,
                                 bool colour);

}  // namespace print
