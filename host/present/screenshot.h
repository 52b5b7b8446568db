// Screenshots: the screen as an indexed 640 x 480 PNG, written as the program leaves graphics.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "present/presenter.h"

namespace host {

// The PNG has one palette entry per colour index.
using ScreenPalette = std::array<std::array<uint8_t, 3>, 16>;

// Writes the SCREEN_WIDTH x SCREEN_HEIGHT indices (0..15, row by row) with the palette's
// 8-bit colours, through a temporary file beside path that is renamed to path at the end:
// a write that fails leaves no file of either name. False, with the reason in `why`, on failure.
bool write_screenshot(const std::string& path, const std::vector<uint8_t>& indices,
                      const ScreenPalette& palette, std::string& why);

// The graphics mode as the host observes it: shown by the presenter in use, and written to
// `path` (unless it is empty) from the adapter each time the program leaves it.
class ScreenshotOnLeave : public GraphicsModeObserver {
 public:
  ScreenshotOnLeave(GraphicsPresenter* presenter, std::string path)
      : presenter_(presenter), path_(std::move(path)) {}
  bool can_show() override { return presenter_ != nullptr && presenter_->can_show(); }
  void graphics_mode_changed(bool graphics) override;
  // Whether a screenshot could not be written; the reason has gone to standard error.
  bool failed() const { return failed_; }

 private:
  GraphicsPresenter* presenter_;
  std::string path_;
  std::atomic<bool> failed_{false};
};

}  // namespace host
