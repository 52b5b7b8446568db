// Which presenter shows the screen, as the --display option asks.
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "options.h"
#include "present/presenter.h"
#include "present/pump_wait.h"

namespace host::present {

struct PresenterChoice {
  // None when none can show the screen here, or the system refuses what the presenter needs.
  std::unique_ptr<GraphicsPresenter> presenter;
  std::string refusal;  // what in the command line cannot be done here: the run cannot go on
  std::string notice;   // why the screen is not where the options ask, for the user
};

// Opens the presenter for the options' display (a terminal picture in the form they ask
// for). A window that cannot show the text screen (its font is missing) gives way to the
// terminal, and the notice says why.
PresenterChoice choose_graphics_presenter(const Options& options);

// The headless presenter: the graphics mode is accepted and shown nowhere. Refusing it, it
// stands in for a presenter that cannot show the screen here (no desktop for the window, no
// terminal for the picture) without loading that presenter's libraries, and says why.
class HeadlessPresenter : public GraphicsPresenter {
 public:
  enum class Mode { accepted, refused };
  explicit HeadlessPresenter(Mode mode = Mode::accepted, std::string refusal = {})
      : accepts_(mode == Mode::accepted), refusal_(std::move(refusal)) {}
  bool can_show() override { return accepts_; }
  std::string refusal() const override { return refusal_; }
  bool seen_by_a_person() override { return false; }
  void graphics_mode_changed(bool) override {}
  // Nothing to show and no events to handle: only the wait.
  void pump(int timeout_ms) override;
  void interrupt() override { wait_.interrupt(); }

 private:
  const bool accepts_;
  const std::string refusal_;
  PumpWait wait_;
};

}  // namespace host::present
