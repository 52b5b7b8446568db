// Keeps the terminal's picture in step with the adapter without flooding the terminal.
#include "present/termpic/terminal_picture.h"

#include "present/presenter.h"

namespace host::termpic {

TerminalPicture::TerminalPicture(PictureForm form, Hooks hooks)
    : form_(std::move(form)), hooks_(std::move(hooks)), frame_(present::FRAME_BYTES) {}

void TerminalPicture::fit(const term::TerminalSize& size) {
  // An image leaves the cursor below itself; a spare row keeps the screen from scrolling.
  const int spare_rows = form_.pixel_mode == CHAFA_PIXEL_MODE_SYMBOLS ? 0 : 1;
  const PictureBox box = fit_picture(size, spare_rows);
  size_ = size;
  renderer_ = std::make_unique<FrameRenderer>(form_, box, sixel_limit_);
  screen_ = std::make_unique<PictureScreen>(form_.pixel_mode, box);
  shown_frame_.clear();
}

void TerminalPicture::enter(Clock::time_point now) {
  const bool ask = form_.pixel_mode == CHAFA_PIXEL_MODE_SIXELS && !sixel_limit_asked_ &&
                   hooks_.answers_read && hooks_.answers_read();
  hooks_.write(ask ? std::string(ENTER_PICTURE) + SIXEL_LIMIT_QUESTION : ENTER_PICTURE);
  shown_ = true;
  sixel_limit_asked_ = sixel_limit_asked_ || ask;
  take_sixel_limit(ask ? SIXEL_LIMIT_WAIT : std::chrono::milliseconds(0));
  fit(hooks_.size());
  draw(now);
}

// A report that came too late for the first picture is taken for the next fit.
void TerminalPicture::take_sixel_limit(std::chrono::milliseconds wait) {
  if (!sixel_limit_asked_ || !hooks_.sixel_limit) return;
  if (const std::optional<input::SixelLimit> reported = hooks_.sixel_limit(wait))
    sixel_limit_ = *reported;
}

void TerminalPicture::leave() {
  if (!shown_) return;
  shown_ = false;
  std::string bytes;
  if (form_.pixel_mode == CHAFA_PIXEL_MODE_KITTY) bytes += KITTY_DELETE_IMAGES;
  hooks_.write(bytes + LEAVE_PICTURE);
  renderer_.reset();
  screen_.reset();
}

void TerminalPicture::draw(Clock::time_point now) {
  drawn_version_ = hooks_.version();
  drawn_at_ = now;
  hooks_.render(frame_.data());
  // A change of version need not change the picture (a palette set again as it was).
  if (frame_ == shown_frame_) return;
  const std::string bytes = screen_->update(renderer_->render(frame_.data()));
  if (!bytes.empty()) hooks_.write(bytes);
  shown_frame_ = frame_;
}

std::chrono::milliseconds TerminalPicture::refresh(Clock::time_point now) {
  using std::chrono::milliseconds;
  if (!shown_) return milliseconds(-1);
  const term::TerminalSize size = hooks_.size();
  if (size.cols != size_.cols || size.rows != size_.rows || size.width_px != size_.width_px ||
      size.height_px != size_.height_px) {
    hooks_.write("\x1b[0m\x1b[2J");
    take_sixel_limit(std::chrono::milliseconds(0));
    fit(size);
    draw(now);
    return milliseconds(-1);
  }
  if (hooks_.version() == drawn_version_) return milliseconds(-1);
  const auto due = drawn_at_ + REDRAW_INTERVAL;
  if (now < due) return std::chrono::ceil<milliseconds>(due - now);
  draw(now);
  return milliseconds(-1);
}

}  // namespace host::termpic
