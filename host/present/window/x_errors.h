// X's errors for the window: SDL's late requests about its own closed window passed over,
// any other error and a lost connection ending the run in order.
#pragma once
#include <SDL_video.h>

#include <functional>
#include <string>

namespace host::window {

// Installs Xlib's error handlers, which hand a fault or a lost connection to `lost` (the
// host's ending in order, which does not return). Call it before SDL's video starts: SDL
// puts a handler of its own in front while its video runs, and passes every error on to the
// one it found.
void watch_x_errors(std::function<void(const std::string& why)> lost);
// The connection to the X display is gone: nothing may be sent through it any more, not even
// from another thread while the run ends.
bool x_connection_lost();
// `window` is about to be destroyed: an error about it from now on comes from a request SDL
// still makes for it (an event sent to it as it goes), and is no fault.
void window_closing(SDL_Window* window);

}  // namespace host::window
