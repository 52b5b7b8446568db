// Frames for the page's canvas, made on the page's thread from the text screen and the adapter.
#include "web/canvas_presenter.h"

#include <emscripten/emscripten.h>

#include "os/session.h"
#include "present/text_frame.h"
#include "text/session.h"
#include "vga/adapter.h"
#include "vga/picture.h"

namespace host::web {

CanvasPresenter::CanvasPresenter(const TextFont& font)
    : font_(font),
      switcher_(session_switch_away, session_give_back),
      indices_(static_cast<size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT) {}

void CanvasPresenter::pump(int) {
  const bool graphics = graphics_.load();
  const bool changed = graphics ? render_graphics() : render_text(emscripten_get_now());
  if (!changed) return;
  shown_graphics_ = graphics;
  EM_ASM({ Module.showFrame($0, $1, $2); }, indices_.data(), palette_.data(), graphics);
}

bool CanvasPresenter::render_text(double now_ms) {
  const ScreenSnapshot screen = session_screen().snapshot();
  // The cursor's blinking starts again wherever it moves, as with the adapter's.
  if (blink_start_ms_ < 0 || screen.version != shown_version_) blink_start_ms_ = now_ms;
  const bool lit = cursor_lit_at(static_cast<int64_t>(now_ms - blink_start_ms_));
  if (!shown_graphics_ && screen.version == shown_version_ && lit == shown_cursor_lit_) return false;
  render_text_frame(screen, font_, lit, indices_.data());
  palette_ = text_palette();
  shown_version_ = screen.version;
  shown_cursor_lit_ = lit;
  return true;
}

bool CanvasPresenter::render_graphics() {
  // While the screen is away, or on its way, the adapter holds another session's picture.
  if (!switcher_.settled_shown()) return false;
  const vga::Adapter& adapter = vga::adapter();
  const uint64_t version = adapter.version();
  if (shown_graphics_ && version == shown_version_) return false;
  indices_ = vga::index_picture(adapter);
  palette_ = vga::shown_palette(adapter);
  shown_version_ = version;
  return true;
}

}  // namespace host::web
