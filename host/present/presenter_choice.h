// Which presenter shows the graphics screen, as the --display option asks.
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "options.h"
#include "present/presenter.h"
#include "present/pump_wait.h"

namespace host {

// Opens the presenter for `display` (a terminal picture in the form `picture` asks for);
// nothing when none of them can show the screen here, or the system refuses what the
// presenter needs.
std::unique_ptr<GraphicsPresenter> choose_graphics_presenter(Display display,
                                                             PictureChoice picture);

// The headless presenter: the graphics mode is accepted and shown nowhere. Refusing it, it
// stands in for a presenter that cannot show the screen here (no desktop for the window, no
// terminal for the picture) without loading that presenter's libraries, and says why.
class HeadlessPresenter : public GraphicsPresenter {
 public:
  explicit HeadlessPresenter(bool accepts = true, std::string refusal = {})
      : accepts_(accepts), refusal_(std::move(refusal)) {}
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

}  // namespace host
