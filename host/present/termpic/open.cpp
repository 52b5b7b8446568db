// The terminal picture presenter wired to the emulated adapter and to standard output.
#include <unistd.h>


#include "present/presenter_choice.h"
#include "present/presenter_module.h"
#include "present/termpic/picture_hooks.h"
#include "term/terminal_guard.h"
#include "term/terminal_kind.h"
#include "vga/picture.h"

namespace host {
namespace {

// Why standard output cannot show the picture; empty when it can.
std::string why_no_picture() {
  const std::string plain = why_standard_output_plain();
  return plain.empty() ? "" : "cannot show the picture in the terminal: " + plain;
}

}  // namespace

std::unique_ptr<GraphicsPresenter> open_terminal_picture_presenter(PictureChoice choice) {
  // Without a terminal to draw on, chafa is not even loaded. A module that cannot be loaded
  // has said why.
  if (const std::string refusal = why_no_picture(); !refusal.empty())
    return std::make_unique<HeadlessPresenter>(false, refusal);
  auto* make_picture = presenter_entry_as<decltype(maze_open_terminal_picture)>(
      "termpic", "maze_open_terminal_picture");
  if (make_picture == nullptr) return std::make_unique<HeadlessPresenter>(false);
  termpic::PictureHooks hooks{
      screen_version, render_screen_rgb, [] { return query_terminal_size(STDOUT_FILENO); },
      [](const std::string& bytes) { terminal_guard::send(STDOUT_FILENO, bytes); }};
  return std::unique_ptr<GraphicsPresenter>(
      make_picture(choice, locale_is_utf8(), &hooks, environ));
}

}  // namespace host
