// Which presenter shows the graphics screen, as the --display option asks.
#pragma once
#include <memory>

#include "options.h"
#include "present/presenter.h"
#include "present/pump_wait.h"

namespace host {

// Opens the presenter for `display`; nothing when none of them can show the screen here.
std::unique_ptr<GraphicsPresenter> choose_graphics_presenter(Display display);

// The headless presenter: the graphics mode is always accepted and shown nowhere.
class HeadlessPresenter : public GraphicsPresenter {
 public:
  bool can_show() override { return true; }
  void graphics_mode_changed(bool) override {}
  // Nothing to show and no events to handle: only the wait.
  void pump(int timeout_ms) override;
  void interrupt() override { wait_.interrupt(); }

 private:
  PumpWait wait_;
};

}  // namespace host
