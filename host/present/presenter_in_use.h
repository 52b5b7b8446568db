// The presenter that shows the graphics screen now, for the services that must ask it.
#pragma once
#include "present/presenter.h"

namespace host {

// None until the host sets one; any thread.
GraphicsPresenter* graphics_presenter();
void set_graphics_presenter(GraphicsPresenter* presenter);

}  // namespace host
