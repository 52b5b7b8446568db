// X's errors for the window: SDL's late requests about its own closed window passed over,
// any other error and a lost connection ending the run in order.
#include "present/window/x_errors.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace host::window {
namespace {

// The X windows of every window closed so far: a handful in any run. SDL's requests come
// from the main thread, but a wake of the pump sent from another thread is a request too,
// and Xlib calls the handlers on the thread that made the request. These, like the handlers
// themselves, are the process's and not a machine's: they belong to the module's one X
// connection, which outlives every run of the program in its window.
std::mutex closed_guard;
std::vector<unsigned long> closed_windows;  // under closed_guard

bool closed_before(unsigned long window) {
  std::lock_guard lock(closed_guard);
  return std::find(closed_windows.begin(), closed_windows.end(), window) != closed_windows.end();
}

// Where the handlers send what they cannot pass over. Set before SDL's video starts.
std::function<void(const std::string& why)>& display_lost() {
  static std::function<void(const std::string& why)> lost;
  return lost;
}

int on_error(Display* display, XErrorEvent* error) {
  if (closed_before(error->resourceid)) return 0;
  char text[160];
  XGetErrorText(display, error->error_code, text, sizeof text);
  display_lost()("the X display refused a request (" + std::string(text) + ", request " +
                 std::to_string(error->request_code) + ")");
  return 0;
}

std::atomic<bool> connection_lost{false};

int on_io_error(Display*) {
  connection_lost = true;
  display_lost()("the connection to the X display was lost");
  return 0;
}

}  // namespace

void watch_x_errors(std::function<void(const std::string& why)> lost) {
  display_lost() = std::move(lost);
  XSetErrorHandler(on_error);
  XSetIOErrorHandler(on_io_error);
}

bool x_connection_lost() { return connection_lost; }

void window_closing(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    std::lock_guard lock(closed_guard);
    closed_windows.push_back(info.info.x11.window);
  }
}

}  // namespace host::window
