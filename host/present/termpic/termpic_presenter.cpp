// Follows the graphics mode on the main thread and paces the picture's redraws.
#include "present/termpic/termpic_presenter.h"

#include <algorithm>

namespace host::termpic {

TerminalPicturePresenter::TerminalPicturePresenter(TerminalPicture picture)
    : picture_(std::move(picture)) {}

TerminalPicturePresenter::~TerminalPicturePresenter() {
  if (shown_) picture_.leave();
}

void TerminalPicturePresenter::graphics_mode_changed(bool graphics) {
  wanted_ = graphics;
  wait_.interrupt();
}

void TerminalPicturePresenter::follow_mode() {
  const bool wanted = wanted_ && !aside_;
  if (wanted == shown_) return;
  shown_ = wanted;
  if (shown_) picture_.enter(TerminalPicture::Clock::now());
  else picture_.leave();
}

void TerminalPicturePresenter::set_aside() {
  aside_ = true;
  follow_mode();
}

void TerminalPicturePresenter::resume() {
  aside_ = false;
  follow_mode();
}

void TerminalPicturePresenter::pump(int timeout_ms) {
  using Clock = TerminalPicture::Clock;
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  for (bool interrupted = false;;) {
    follow_mode();
    const Clock::time_point now = Clock::now();
    const std::chrono::milliseconds due = picture_.refresh(now);
    if (interrupted || now >= until) return;
    // Sleep until a redraw falls due or the time is up. An interrupt (the mode changed, or
    // the program wants the main thread) ends the pump once the mode is followed.
    const Clock::time_point wake = due.count() >= 0 ? std::min(until, now + due) : until;
    interrupted = wait_.wait_until(wake);
  }
}

}  // namespace host::termpic
