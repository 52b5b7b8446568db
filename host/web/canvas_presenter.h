// The emulated screen on the web page's canvas: the text screen and the graphics screen.
#pragma once
#include <atomic>

#include "present/presenter.h"
#include "present/screen_frame.h"
#include "present/session_switcher.h"
#include "text/psf_font.h"

namespace host::web {

// Made on the program's side; pump() and page_shown() come from the page's own thread, once
// per animation frame and on each change of the page's visibility.
class CanvasPresenter final : public present::GraphicsPresenter {
 public:
  explicit CanvasPresenter(const text::TextFont& font);

  bool can_show() override { return true; }
  // The page is in front of the person who typed the seed.
  bool seen_by_a_person() override { return true; }
  void graphics_mode_changed(bool graphics) override { graphics_.store(graphics); }
  // Hands the page a new frame (colour indices and palette) when the screen changed since the
  // last one; nothing while the program's screen is switched away or on its way.
  void pump(int timeout_ms) override;
  // pump() never waits: there is nothing to cut short.
  void interrupt() override {}
  // The page was hidden (a switch away) or shown again (a switch back).
  void page_shown(bool shown) { switcher_.want_shown(shown); }

 private:
  std::atomic<bool> graphics_{false};
  present::SessionSwitcher switcher_;
  present::ScreenFrame frame_;
};

}  // namespace host::web
