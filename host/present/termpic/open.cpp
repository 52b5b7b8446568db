// The terminal picture presenter wired to the emulated adapter and to standard output.
#include <unistd.h>

#include "present/presenter_choice.h"
#include "present/presenter_module.h"
#include "present/termpic/picture_hooks.h"
#include "term/terminal_guard.h"
#include "vga/picture.h"

namespace host {

std::unique_ptr<GraphicsPresenter> open_terminal_picture_presenter() {
  // Without a terminal to draw on, chafa is not even loaded.
  auto* make_picture = isatty(STDOUT_FILENO) != 1
                           ? nullptr
                           : presenter_entry_as<decltype(maze_open_terminal_picture)>(
                                 "termpic", "maze_open_terminal_picture");
  if (make_picture == nullptr) return std::make_unique<HeadlessPresenter>(false);
  termpic::PictureHooks hooks{screen_version, render_screen_rgb,
                              [] { return query_terminal_size(STDOUT_FILENO); },
                              [](const std::string& bytes) { terminal_guard::send(STDOUT_FILENO, bytes); }};
  return std::unique_ptr<GraphicsPresenter>(make_picture(true, &hooks, environ));
}

}  // namespace host
