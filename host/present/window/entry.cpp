// The window module's entry: SDL's video started and the presenter made inside the module.
#include <SDL_error.h>

#include <string>
#include <utility>

#include "present/window/window_presenter.h"

host::GraphicsPresenter* maze_open_window(host::window::Machine* machine, const char* drivers,
                                          const char* named_by) {
  std::string refusal;
  if (!host::window::start_video(drivers, machine->display_lost))
    refusal = std::string("cannot open a window: the display cannot be opened (") + named_by +
              "): " + SDL_GetError();
  return new host::window::WindowPresenter(std::move(*machine), std::move(refusal));
}
