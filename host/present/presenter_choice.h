// Which presenter shows the graphics screen, as the --display option asks.
#pragma once
#include <memory>

#include "options.h"
#include "present/presenter.h"
#include "present/pump_wait.h"

namespace host {

// Opens the presenter for `display`; nothing when none of them can show the screen here, or
// the system refuses what the presenter needs.
std::unique_ptr<GraphicsPresenter> choose_graphics_presenter(Display display);

// The headless presenter: the graphics mode is accepted and shown nowhere. Refusing it, it
// stands in for a presenter that cannot show the screen here (no desktop for the window, no
// terminal for the picture) without loading that presenter's libraries.
class HeadlessPresenter : public GraphicsPresenter {
 public:
  explicit HeadlessPresenter(bool accepts = true) : accepts_(accepts) {}
  bool can_show() override { return accepts_; }
  bool seen_by_a_person() override { return false; }
  void graphics_mode_changed(bool) override {}
  // Nothing to show and no events to handle: only the wait.
  void pump(int timeout_ms) override;
  void interrupt() override { wait_.interrupt(); }

 private:
  const bool accepts_;
  PumpWait wait_;
};

}  // namespace host
