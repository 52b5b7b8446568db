// Which presenter shows the graphics screen, as the --display option asks.
#include "present/presenter_choice.h"

#include <atomic>

#include "present/headless.h"

namespace host {
namespace {

std::atomic<GraphicsPresenter*> in_use{nullptr};

}  // namespace

// Each presenter adds its case here; without one the graphics mode cannot be set.
std::unique_ptr<GraphicsPresenter> choose_graphics_presenter(Display display) {
  if (display == Display::none) return std::make_unique<HeadlessPresenter>();
  return nullptr;
}

GraphicsPresenter* graphics_presenter() { return in_use; }
void set_graphics_presenter(GraphicsPresenter* presenter) { in_use = presenter; }

}  // namespace host
