// Which presenter shows the graphics screen, as the --display option asks.
#include "present/presenter_choice.h"

#include <unistd.h>

#include <atomic>

#include "present/headless.h"
#include "present/window/window_presenter.h"

namespace host {
namespace {

std::atomic<GraphicsPresenter*> in_use{nullptr};

}  // namespace

// Each presenter adds its case here; without one the graphics mode cannot be set.
std::unique_ptr<GraphicsPresenter> choose_graphics_presenter(Display display) {
  if (display == Display::none) return std::make_unique<HeadlessPresenter>();
  // Insisted on, the window stays even without a desktop, and refuses the graphics mode.
  if (display == Display::window) return open_window_presenter();
  if (display == Display::automatic) {
    if (auto window = open_window_presenter(); window->can_show()) return window;
    // Standard output on a terminal is for the terminal picture; anywhere else nothing can
    // show the screen, and it is kept headless.
    if (isatty(STDOUT_FILENO) != 1) return std::make_unique<HeadlessPresenter>();
  }
  return nullptr;
}

GraphicsPresenter* graphics_presenter() { return in_use; }
void set_graphics_presenter(GraphicsPresenter* presenter) { in_use = presenter; }

}  // namespace host
