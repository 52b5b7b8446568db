// The program thread asks the host's main thread to show the screen now, before it waits.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace host::present {

// Program side: returns once the main thread has shown the screen as it is now. While no
// presenter runs (no PresentRequests exists: unit tests, or the host has stopped serving)
// nobody shows it, and it returns at once.
void present_now();

struct PresentChannel;

// Where one machine's requests go: the channel of the presenter that runs now, or none.
struct PresentRoute {
  std::mutex guard;
  std::shared_ptr<PresentChannel> running;  // under guard
};
// From now on present_now() and the PresentRequests made reach this one (a Machine's, which
// outlives them); null: the process's own again, from its first use. Returns the one
// installed before.
PresentRoute* install_present_route(PresentRoute* route);

// Main-thread side: from construction to destruction a presenter runs, and the requests of
// the program on the machine installed at its construction wait for it. One runs at a time.
class PresentRequests {
 public:
  PresentRequests();
  // No presenter runs from now on: a request that waits is let go.
  ~PresentRequests();
  PresentRequests(const PresentRequests&) = delete;
  PresentRequests& operator=(const PresentRequests&) = delete;

  // From now on `wake` is called as a request is made and as the program finishes, from
  // the program's thread: it ends the main thread's wait for host events (a presenter's
  // interrupt). An empty function stops the calls; once this returns, none is under way.
  void wake_with(std::function<void()> wake);
  // Waits at most `timeout` for a request or the end of the program.
  void wait(std::chrono::milliseconds timeout);
  // Whether a request waits; serve it by showing the screen and then calling served(),
  // which answers the requests made up to this call.
  bool requested();
  void served();
  // The program has returned: no more requests will come, and wait() no longer waits.
  void program_finished();
  bool finished() const;

 private:
  PresentRoute& route_;                      // the machine's, when this was made
  std::shared_ptr<PresentChannel> channel_;  // shared with requests that wait on it
  uint64_t seen_ = 0;                        // the latest request requested() saw
};

}  // namespace host::present
