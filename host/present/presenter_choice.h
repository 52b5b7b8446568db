// Which presenter shows the graphics screen, as the --display option asks.
#pragma once
#include <memory>

#include "options.h"
#include "present/presenter.h"

namespace host {

// Opens the presenter for `display`; nothing when none of them can show the screen here, or
// the system refuses what the presenter needs.
std::unique_ptr<GraphicsPresenter> choose_graphics_presenter(Display display);

// The headless presenter: the graphics mode is always accepted and shown nowhere.
class HeadlessPresenter : public GraphicsPresenter {
 public:
  bool can_show() override { return true; }
  bool seen_by_a_person() override { return false; }
  void graphics_mode_changed(bool) override {}
  // Nothing to show and no events to handle: only the wait.
  void pump(int timeout_ms) override;
};

}  // namespace host
