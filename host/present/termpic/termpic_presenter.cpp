// Follows the graphics mode on the main thread and paces the picture's redraws.
#include "present/termpic/termpic_presenter.h"

#include <algorithm>

namespace host::termpic {

TerminalPicturePresenter::TerminalPicturePresenter(bool terminal, TerminalPicture picture)
    : terminal_(terminal), picture_(std::move(picture)) {}

TerminalPicturePresenter::~TerminalPicturePresenter() {
  if (shown_) picture_.leave();
}

void TerminalPicturePresenter::graphics_mode_changed(bool graphics) {
  {
    std::lock_guard lock(mutex_);
    wanted_ = graphics;
  }
  changed_.notify_all();
}

void TerminalPicturePresenter::follow_mode() {
  bool wanted;
  {
    std::lock_guard lock(mutex_);
    wanted = wanted_ && !aside_;
  }
  if (wanted == shown_) return;
  shown_ = wanted;
  if (shown_) picture_.enter(TerminalPicture::Clock::now());
  else picture_.leave();
}

void TerminalPicturePresenter::set_aside(bool aside) {
  aside_ = aside;
  follow_mode();
}

void TerminalPicturePresenter::pump(int timeout_ms) {
  using Clock = TerminalPicture::Clock;
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  for (;;) {
    follow_mode();
    const Clock::time_point now = Clock::now();
    const std::chrono::milliseconds due = picture_.refresh(now);
    if (now >= until) return;
    // Sleep until a redraw falls due, the time is up or the mode changes.
    const Clock::time_point wake = due.count() >= 0 ? std::min(until, now + due) : until;
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, wake, [&] { return (wanted_ && !aside_) != shown_; });
  }
}

}  // namespace host::termpic
