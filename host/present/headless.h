// The headless presenter: the graphics mode is always accepted and shown nowhere.
#pragma once
#include "present/presenter.h"

namespace host {

class HeadlessPresenter : public GraphicsPresenter {
 public:
  bool can_show() override { return true; }
  bool seen_by_a_person() override { return false; }
  void graphics_mode_changed(bool) override {}
  // Nothing to show and no events to handle: only the wait.
  void pump(int timeout_ms) override;
};

}  // namespace host
