// The thread that switches the program's screen away and gives it back for a presenter.
#include "present/session_switcher.h"

#include <utility>

namespace host::present {

// Requests only record a wish under the mutex, and the worker thread carries it out. It compares
// the wish with what is shown, runs the matching callback and stores the outcome. One condition
// variable wakes both the worker and those waiting for it to settle.
SessionSwitcher::SessionSwitcher(std::function<void()> switch_away, std::function<void()> give_back)
    : switch_away_(std::move(switch_away)), give_back_(std::move(give_back)) {
  worker_ = std::thread([this] { run(); });
}

SessionSwitcher::~SessionSwitcher() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // The worker returns only when both flags agree, so this wish makes it run give_back_ first if
    // the screen is away.
    wanted_shown_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void SessionSwitcher::want_shown(bool shown) {
  {
    std::lock_guard lock(mutex_);
    wanted_shown_ = shown;
  }
  changed_.notify_all();
}

bool SessionSwitcher::settled_shown() {
  std::lock_guard lock(mutex_);
  return shown_ && wanted_shown_ && !busy_;
}

void SessionSwitcher::wait_settled() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_ && shown_ == wanted_shown_; });
}

void SessionSwitcher::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || shown_ != wanted_shown_; });
    if (shown_ == wanted_shown_) return;  // stopping, with the screen where it belongs
    const bool to_shown = wanted_shown_;
    busy_ = true;
    // Unlocked, so new wishes can be recorded while a slow callback runs.
    lock.unlock();
    if (to_shown) {
      give_back_();
    } else {
      switch_away_();
    }
    lock.lock();
    // Takes to_shown, since wanted_shown_ may have changed meanwhile; the loop then sees the
    // difference and switches again.
    shown_ = to_shown;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace host::present
