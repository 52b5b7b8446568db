// The program thread's requests to show the screen, served by the host's main thread.
#include "present/present_requests.h"

#include <condition_variable>
#include <mutex>

namespace host {
namespace {

struct State {
  std::mutex mutex;
  std::condition_variable changed;
  bool serving = false;
  bool finished = false;
  uint64_t asked = 0;
  uint64_t answered = 0;
};

State& state() {
  static State instance;
  return instance;
}

// A wait that is never answered must not hang the program for good.
constexpr std::chrono::seconds ANSWER_LIMIT{2};

}  // namespace

void present_now() {
  State& s = state();
  std::unique_lock lock(s.mutex);
  if (!s.serving) return;
  const uint64_t ticket = ++s.asked;
  s.changed.notify_all();
  s.changed.wait_for(lock, ANSWER_LIMIT, [&] { return !s.serving || s.answered >= ticket; });
}

PresentRequests::PresentRequests() {
  std::lock_guard lock(state().mutex);
  state().serving = true;
  state().finished = false;
}

PresentRequests::~PresentRequests() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.serving = false;
  s.answered = s.asked;
  s.changed.notify_all();
}

void PresentRequests::wait(std::chrono::milliseconds timeout) {
  State& s = state();
  std::unique_lock lock(s.mutex);
  s.changed.wait_for(lock, timeout, [&] { return s.finished || s.asked > s.answered; });
}

bool PresentRequests::requested() {
  std::lock_guard lock(state().mutex);
  seen_ = state().asked;
  return state().asked > state().answered;
}

void PresentRequests::served() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (seen_ > s.answered) s.answered = seen_;
  s.changed.notify_all();
}

void PresentRequests::program_finished() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.finished = true;
  s.changed.notify_all();
}

bool PresentRequests::finished() {
  std::lock_guard lock(state().mutex);
  return state().finished;
}

}  // namespace host
