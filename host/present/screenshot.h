// Screenshots: the screen as an indexed 640 x 480 PNG, written as the program leaves graphics.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "present/presenter.h"

namespace host::present {

// The PNG has one palette entry per colour index.
using ScreenPalette = std::array<std::array<uint8_t, 3>, 16>;

// Writes the SCREEN_WIDTH x SCREEN_HEIGHT indices (0..15, row by row) with the palette's
// 8-bit colours, and two texts: "Software", the program's name and version, and "Seed", the
// seed line. To the file at `path` as OutputFile places it (a failed write leaves no file
// there), or in place to the open descriptor `fd`. False, with the reason in `why`, on failure.
bool write_screenshot(const std::string& path, const std::vector<uint8_t>& indices,
                      const ScreenPalette& palette, const std::string& seed_line, std::string& why);
bool write_screenshot(int fd, const std::vector<uint8_t>& indices, const ScreenPalette& palette,
                      const std::string& seed_line, std::string& why);

// The graphics mode as the host observes it: shown by the presenter in use, and written
// from the adapter, with the line the program read last, each time the program leaves it:
// to `path` (none when it is empty), or for "-" to `descriptor`, standard output set aside.
class ScreenshotOnLeave : public kernel::GraphicsModeObserver {
 public:
  ScreenshotOnLeave(GraphicsPresenter* presenter, std::string path, int descriptor = -1)
      : presenter_(presenter), path_(std::move(path)), descriptor_(descriptor) {}
  bool can_show() override { return presenter_ != nullptr && presenter_->can_show(); }
  void graphics_mode_changed(bool graphics) override;
  // Whether a screenshot could not be written; the reason has gone to standard error.
  bool failed() const { return failed_; }

 private:
  GraphicsPresenter* presenter_;
  std::string path_;
  int descriptor_;
  std::atomic<bool> failed_{false};
};

}  // namespace host::present
