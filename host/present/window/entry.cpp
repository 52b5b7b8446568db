// The window module's entry: SDL's video started and the presenter made inside the module.
#include <utility>

#include "present/window/window_presenter.h"

host::GraphicsPresenter* maze_open_window(host::window::Machine* machine, const char* drivers) {
  const bool video = host::window::start_video(drivers, machine->display_lost);
  return new host::window::WindowPresenter(std::move(*machine), video);
}
