// Row-by-row updates of the picture on the terminal.
#include "present/termpic/picture_screen.h"

#include "term/terminal_screen.h"

namespace host::termpic {

// Remembers the last frame given and returns only the bytes needed to replace it, leaving the
// writing to the caller.
PictureScreen::PictureScreen(ChafaPixelMode pixel_mode, const PictureBox& box)
    : pixel_mode_(pixel_mode), box_(box) {}

std::string PictureScreen::update(const std::vector<std::string>& frame) {
  std::string out;
  if (frame == shown_) return out;
  if (pixel_mode_ != CHAFA_PIXEL_MODE_SYMBOLS) {
    if (pixel_mode_ == CHAFA_PIXEL_MODE_KITTY) out += KITTY_DELETE_IMAGES;
    out += term::cursor_to(box_.top, box_.left);
    for (const std::string& part : frame) out += part;
  } else {
    for (size_t row = 0; row < frame.size(); ++row) {
      // If only row 3 of a box with top 2 changed, the output is one cursor move to row 5 and that
      // row's text.
      if (row < shown_.size() && shown_[row] == frame[row]) continue;
      out += term::cursor_to(box_.top + static_cast<int>(row), box_.left);
      out += frame[row];
    }
  }
  shown_ = frame;
  return out;
}

}  // namespace host::termpic
