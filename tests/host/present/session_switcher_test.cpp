// Minimise and restore reach the session model in order, off the caller's thread.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "present/session_switcher.h"

namespace {

using host::present::SessionSwitcher;

struct Log {
  std::mutex mutex;
  std::string calls;  // 'a' for a switch away, 'b' for a give-back
  std::thread::id thread;
  void add(char call) {
    std::lock_guard lock(mutex);
    calls += call;
    thread = std::this_thread::get_id();
  }
  std::string read() {
    std::lock_guard lock(mutex);
    return calls;
  }
};

TEST(SessionSwitcher, SwitchesAwayAndBackOnItsOwnThread) {
  Log log;
  host::present::SessionSwitcher switcher([&] { log.add('a'); }, [&] { log.add('b'); });
  EXPECT_TRUE(switcher.settled_shown());
  switcher.want_shown(false);
  switcher.wait_settled();
  EXPECT_EQ(log.read(), "a");
  EXPECT_FALSE(switcher.settled_shown());
  switcher.want_shown(true);
  switcher.wait_settled();
  EXPECT_EQ(log.read(), "ab");
  EXPECT_TRUE(switcher.settled_shown());
  std::lock_guard lock(log.mutex);
  EXPECT_NE(log.thread, std::this_thread::get_id());
}

TEST(SessionSwitcher, ASwitchThatWaitsOnTheProgramLeavesTheCallerFree) {
  Log log;
  std::promise<void> switching, program_lets_go;
  std::shared_future<void> released = program_lets_go.get_future().share();
  host::present::SessionSwitcher switcher(
      [&] {
        switching.set_value();
        released.wait();  // the program still holds its screen lock
        log.add('a');
      },
      [&] { log.add('b'); });
  switcher.want_shown(false);
  switching.get_future().wait();
  switcher.want_shown(true);  // restored before the switch away could finish
  EXPECT_FALSE(switcher.settled_shown());
  program_lets_go.set_value();
  switcher.wait_settled();
  EXPECT_EQ(log.read(), "ab");  // the switch in progress finishes, then the screen comes back
  EXPECT_TRUE(switcher.settled_shown());
}

TEST(SessionSwitcher, RepeatedWishesCollapse) {
  Log log;
  host::present::SessionSwitcher switcher([&] { log.add('a'); }, [&] { log.add('b'); });
  switcher.want_shown(true);
  switcher.want_shown(true);
  switcher.wait_settled();
  EXPECT_EQ(log.read(), "");
}

TEST(SessionSwitcher, AScreenLeftAwayIsGivenBackAtTheEnd) {
  Log log;
  {
    host::present::SessionSwitcher switcher([&] { log.add('a'); }, [&] { log.add('b'); });
    switcher.want_shown(false);
    switcher.wait_settled();
  }
  EXPECT_EQ(log.read(), "ab");
}

}  // namespace
