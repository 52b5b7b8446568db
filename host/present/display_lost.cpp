// The display behind a presenter gone for good: the host ends the run in order from there.
#include "present/display_lost.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <utility>

namespace host::present {
namespace {

std::function<void(const std::string&)>& handler() {
  static std::function<void(const std::string&)> installed;
  return installed;
}

}  // namespace

void set_display_lost_handler(std::function<void(const std::string& why)> installed) {
  handler() = std::move(installed);
}

void display_lost(const std::string& why) {
  // The first loss ends the run. Ending it may touch the display again and be heard as a
  // second loss: on another thread, that one waits for the first to end the process; on the
  // same thread, it ends the process at once, since the first cannot go on.
  static std::atomic<std::thread::id> ending{};
  std::thread::id none{};
  if (!ending.compare_exchange_strong(none, std::this_thread::get_id())) {
    if (none != std::this_thread::get_id()) {
      for (;;) pause();
    }
    std::fprintf(stderr, "maze: %s\n", why.c_str());
    _exit(1);
  }
  if (handler()) handler()(why);
  std::fprintf(stderr, "maze: %s\n", why.c_str());
  _exit(1);
}

}  // namespace host::present
