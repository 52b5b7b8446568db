// Frames for the page's canvas, made on the page's thread from the text screen and the adapter.
#include "web/canvas_presenter.h"

#include <emscripten/emscripten.h>

#include "kernel/session.h"

namespace host::web {

CanvasPresenter::CanvasPresenter(const text::TextFont& font)
    : switcher_(kernel::session_switch_away, kernel::session_give_back),
      frame_(present::machine_screen_source(), font) {}

void CanvasPresenter::pump(int) {
  const bool graphics = graphics_.load();
  // While the screen is away, or on its way, the adapter holds another session's picture.
  if (graphics && !switcher_.settled_shown()) return;
  if (frame_.update(graphics, present::ScreenFrame::Clock::now()).changed.empty()) return;
  EM_ASM({ Module.showFrame($0, $1, $2); }, frame_.indices().data(), frame_.palette().data(),
         graphics);
}

}  // namespace host::web
