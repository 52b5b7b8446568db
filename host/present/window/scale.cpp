// Whole-factor scaling of the 640 x 480 picture: the window's size and the letterbox.
#include "present/window/scale.h"

#include <algorithm>

#include "present/presenter.h"

namespace host::window {

std::optional<int> window_scale(int wanted, int usable_width, int usable_height) {
  if (wanted > 0) {
    const bool fits =
        vga::SCREEN_WIDTH * wanted <= usable_width && vga::SCREEN_HEIGHT * wanted <= usable_height;
    return fits ? std::optional<int>(wanted) : std::nullopt;
  }
  const int by_width = (usable_width - FRAME_ROOM) / vga::SCREEN_WIDTH;
  const int by_height = (usable_height - FRAME_ROOM) / vga::SCREEN_HEIGHT;
  return std::max(1, std::min(by_width, by_height));
}

SDL_Rect letterbox(int area_width, int area_height) {
  const int factor = std::min(area_width / vga::SCREEN_WIDTH, area_height / vga::SCREEN_HEIGHT);
  int width = vga::SCREEN_WIDTH * factor;
  int height = vga::SCREEN_HEIGHT * factor;
  if (factor < 1) {
    // Keep the 4 : 3 shape in integers: whichever side is the tighter limit decides.
    if (area_width * vga::SCREEN_HEIGHT <= area_height * vga::SCREEN_WIDTH) {
      width = area_width;
      height = area_width * vga::SCREEN_HEIGHT / vga::SCREEN_WIDTH;
    } else {
      height = area_height;
      width = area_height * vga::SCREEN_WIDTH / vga::SCREEN_HEIGHT;
    }
  }
  return {(area_width - width) / 2, (area_height - height) / 2, width, height};
}

}  // namespace host::window
