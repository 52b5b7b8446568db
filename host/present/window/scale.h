// The window's size on the desktop and where the picture sits inside it.
#pragma once
#include <SDL_rect.h>

#include <optional>

namespace host::window {

// The window's whole factor on a desktop with this much usable room. A factor asked for
// (`wanted` 1 or more) if the 640 x 480 picture fits there at that size, else nothing;
// with `wanted` 0, the largest that leaves FRAME_ROOM pixels of the usable width and
// height free for the window's frame, and at least 1.
constexpr int FRAME_ROOM = 64;
std::optional<int> window_scale(int wanted, int usable_width, int usable_height);

// Where the picture goes in an area of this many pixels: scaled by the largest whole factor
// that fits and centred, black bars around it. An area smaller than the picture gets it
// shrunk to fit, in proportion.
SDL_Rect letterbox(int area_width, int area_height);

}  // namespace host::window
