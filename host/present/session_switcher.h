// Carries a presenter's hiding and showing of the screen to the session model on a thread of its
// own.
#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace host::present {

// Switching the program's screen away waits for the program (its screen lock, its save),
// so a presenter's event loop hands each switch to this thread and goes on serving events.
// Requests are followed in order of effect: only the latest wish counts, and a switch in
// progress is finished before the next one starts. When it is destroyed, a screen still
// switched away is given back first, so the program is never left waiting for it.
class SessionSwitcher {
 public:
  SessionSwitcher(std::function<void()> switch_away, std::function<void()> give_back);
  ~SessionSwitcher();
  SessionSwitcher(const SessionSwitcher&) = delete;
  SessionSwitcher& operator=(const SessionSwitcher&) = delete;

  // The screen was hidden (a window minimised, a page hidden: false) or shown again (true).
  void want_shown(bool shown);
  // True while the program has the screen and no switch is waiting or running: only then
  // does the adapter hold the program's picture.
  bool settled_shown();
  // Blocks until every request so far has been carried out (for tests and the end).
  void wait_settled();

 private:
  void run();

  std::function<void()> switch_away_;
  std::function<void()> give_back_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool wanted_shown_ = true;
  bool shown_ = true;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace host::present
