// Which presenter shows the graphics screen, as the --display option asks.
#pragma once
#include <memory>

#include "options.h"
#include "present/presenter_in_use.h"

namespace host {

// Opens the presenter for `display`; nothing when none of them can show the screen here.
std::unique_ptr<GraphicsPresenter> choose_graphics_presenter(Display display);

}  // namespace host
