// The presenter in use, kept where every thread can read it.
#include "present/presenter_in_use.h"

#include <atomic>

namespace host {
namespace {

std::atomic<GraphicsPresenter*> in_use{nullptr};

}  // namespace

GraphicsPresenter* graphics_presenter() { return in_use; }
void set_graphics_presenter(GraphicsPresenter* presenter) { in_use = presenter; }

}  // namespace host
