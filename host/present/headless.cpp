// The headless presenter's wait.
#include "present/headless.h"

#include <chrono>
#include <thread>

namespace host {

void HeadlessPresenter::pump(int timeout_ms) {
  if (timeout_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms));
}

}  // namespace host
