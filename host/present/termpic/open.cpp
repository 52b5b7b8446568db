// The terminal picture presenter wired to the emulated adapter and to standard output.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "input/keyboard.h"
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
  const std::string plain = term::why_standard_output_plain();
  return plain.empty() ? "" : "cannot show the picture in the terminal: " + plain;
}

// Why the pixel form insisted on cannot reach the terminal: tmux passes neither kitty images
// nor sixels on to the terminal around it, and takes their sequences for a change of its
// pane's title. Empty when nothing stands in the way.
std::string why_form_held_back(PictureChoice choice) {
  const char* tmux = std::getenv("TMUX");
  if (tmux == nullptr || *tmux == '\0') return "";
  if (choice != PictureChoice::kitty && choice != PictureChoice::sixels) return "";
  const char* form = choice == PictureChoice::kitty ? "kitty images" : "sixels";
  return std::string("cannot show the picture in the terminal: tmux does not pass ") + form +
         " through (--picture=symbols shows it there)";
}

}  // namespace

std::unique_ptr<present::GraphicsPresenter> open_terminal_picture_presenter(PictureChoice choice) {
  // Without a terminal to draw on, chafa is not even loaded. A module that cannot be loaded
  // has said why.
  for (const std::string& refusal : {why_no_picture(), why_form_held_back(choice)})
    if (!refusal.empty())
      return std::make_unique<present::HeadlessPresenter>(present::HeadlessPresenter::Mode::refused,
                                                          refusal);
  auto* make_picture = present::presenter_entry_as<decltype(maze_open_terminal_picture)>(
      "termpic", "maze_open_terminal_picture");
  if (make_picture == nullptr)
    return std::make_unique<present::HeadlessPresenter>(present::HeadlessPresenter::Mode::refused);
  termpic::PictureHooks hooks{
      screen_version,
      render_screen_rgb,
      [] { return term::query_terminal_size(STDOUT_FILENO); },
      [](const std::string& bytes) { term::terminal_guard::send(STDOUT_FILENO, bytes); },
      [] { return input::keyboard().reads_terminal(); },
      [](std::chrono::milliseconds wait) { return input::keyboard().reported_sixel_limit(wait); }};
  return std::unique_ptr<present::GraphicsPresenter>(
      make_picture(choice, term::locale_is_utf8(), &hooks, environ));
}

}  // namespace host
