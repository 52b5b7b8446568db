// The program thread's requests to show the screen, served by the host's main thread.
#include "present/present_requests.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

#include "slots/installed.h"

namespace host::present {

// A thread that wants the screen shown takes a numbered ticket from the channel and sleeps until
// that number is answered or the channel stops running. The serving side calls requested(), shows
// the screen, then calls served(), which answers only the tickets requested() last saw. The
// route's guard covers which channel is current, the channel's own mutex its counters and flags.
struct PresentChannel {
  std::mutex mutex;
  std::condition_variable changed;
  bool running = true;  // until its PresentRequests is gone
  bool finished = false;
  uint64_t asked = 0;
  uint64_t answered = 0;
  std::function<void()> wake;  // ends the main thread's wait for host events
};

namespace {

slots::Installed<PresentRoute> installed_route;

PresentRoute& present_route() { return installed_route.get(); }

// The caller gets its own share, so the channel outlives a PresentRequests destroyed while that
// caller still sleeps on it.
std::shared_ptr<PresentChannel> channel_running() {
  PresentRoute& route = present_route();
  std::lock_guard lock(route.guard);
  return route.running;
}

}  // namespace

PresentRoute* install_present_route(PresentRoute* route) { return installed_route.install(route); }

void present_now() {
  const std::shared_ptr<PresentChannel> channel = channel_running();
  if (!channel) return;  // no presenter runs: nobody would show the screen
  std::unique_lock lock(channel->mutex);
  const uint64_t ticket = ++channel->asked;
  channel->changed.notify_all();
  // Runs with the mutex held, so `wake` must not call back into this channel.
  if (channel->wake) channel->wake();
  channel->changed.wait(lock, [&] { return !channel->running || channel->answered >= ticket; });
}

PresentRequests::PresentRequests()
    : route_(present_route()), channel_(std::make_shared<PresentChannel>()) {
  std::lock_guard lock(route_.guard);
  route_.running = channel_;
}

PresentRequests::~PresentRequests() {
  {
    std::lock_guard lock(route_.guard);
    // A later PresentRequests may have put its own channel here, which then stays.
    if (route_.running == channel_) route_.running.reset();
  }
  std::lock_guard lock(channel_->mutex);
  channel_->running = false;
  channel_->changed.notify_all();
}

void PresentRequests::wake_with(std::function<void()> wake) {
  std::lock_guard lock(channel_->mutex);
  channel_->wake = std::move(wake);
}

void PresentRequests::wait(std::chrono::milliseconds timeout) {
  PresentChannel& c = *channel_;
  std::unique_lock lock(c.mutex);
  c.changed.wait_for(lock, timeout, [&] { return c.finished || c.asked > c.answered; });
}

bool PresentRequests::requested() {
  PresentChannel& c = *channel_;
  std::lock_guard lock(c.mutex);
  seen_ = c.asked;
  return c.asked > c.answered;
}

void PresentRequests::served() {
  PresentChannel& c = *channel_;
  std::lock_guard lock(c.mutex);
  // With 3 seen and ticket 4 taken during the drawing, answered becomes 3 and ticket 4 waits for
  // the next round.
  if (seen_ > c.answered) c.answered = seen_;
  c.changed.notify_all();
}

void PresentRequests::program_finished() {
  PresentChannel& c = *channel_;
  std::lock_guard lock(c.mutex);
  c.finished = true;
  c.changed.notify_all();
  if (c.wake) c.wake();
}

bool PresentRequests::finished() const {
  PresentChannel& c = *channel_;
  std::lock_guard lock(c.mutex);
  return c.finished;
}

}  // namespace host::present
