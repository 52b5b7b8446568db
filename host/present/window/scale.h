// The window's size on the desktop and where the picture sits inside it.
#pragma once
#include <SDL_rect.h>

namespace host::window {

// The largest whole factor at which the 640 x 480 picture leaves FRAME_ROOM pixels of the
// desktop's usable width and height free for the window's frame; at least 1.
constexpr int FRAME_ROOM = 64;
int window_scale(int usable_width, int usable_height);

// Where the picture goes in an area of this many pixels: scaled by the largest whole factor
// that fits and centred, black bars around it. An area smaller than the picture gets it
// shrunk to fit, in proportion.
SDL_Rect letterbox(int area_width, int area_height);

}  // namespace host::window
