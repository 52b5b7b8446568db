// Which presenter shows the screen, as the --display option asks.
#pragma once
#include <memory>
#include <string>

#include "options.h"
#include "present/interruptible_sleep.h"
#include "present/presenter.h"

namespace host {

struct PresenterChoice {
  // None when none can show the screen here, or the system refuses what the presenter needs.
  std::unique_ptr<GraphicsPresenter> presenter;
  std::string refusal;  // what in the command line cannot be done here: the run cannot go on
  std::string notice;   // why the screen is not where the options ask, for the user
};

// Opens the presenter for the options' display. A window that cannot show the text screen
// (its font is missing) gives way to the terminal, and the notice says why.
PresenterChoice choose_graphics_presenter(const Options& options);

// The headless presenter: the graphics mode is always accepted and shown nowhere.
class HeadlessPresenter : public GraphicsPresenter {
 public:
  bool can_show() override { return true; }
  bool seen_by_a_person() override { return false; }
  void graphics_mode_changed(bool) override {}
  // Nothing to show and no events to handle: only the wait.
  void pump(int timeout_ms) override;
  void wake() override { sleep_.wake(); }

 private:
  InterruptibleSleep sleep_;
};

}  // namespace host
