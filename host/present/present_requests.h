// The program thread asks the host's main thread to show the screen now, before it waits.
#pragma once
#include <chrono>
#include <cstdint>

namespace host {

// Program side: returns once the main thread has shown the screen as it is now; at once
// when no main thread serves (unit tests) or it is gone.
void present_now();

// Main-thread side.
class PresentRequests {
 public:
  PresentRequests();
  ~PresentRequests();
  // Waits at most `timeout` for a request or the end of the program.
  void wait(std::chrono::milliseconds timeout);
  // Whether a request waits; serve it by showing the screen and then calling served(),
  // which answers the requests made up to this call.
  bool requested();
  void served();
  // The program has returned: no more requests will come, and wait() no longer waits.
  void program_finished();
  bool finished();

 private:
  uint64_t seen_ = 0;  // the latest request requested() saw
};

}  // namespace host
