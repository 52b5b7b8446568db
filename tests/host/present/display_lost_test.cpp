// The loss of the display ends the run once: through the host's handler, and at once when
// that handler's own work is heard as a second loss.
#include "present/display_lost.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

class DisplayLost : public testing::Test {
 protected:
  void SetUp() override { testing::FLAGS_gtest_death_test_style = "threadsafe"; }
  void TearDown() override { host::present::set_display_lost_handler(nullptr); }
};

TEST_F(DisplayLost, TheHostsHandlerEndsTheRun) {
  host::present::set_display_lost_handler([](const std::string& why) {
    std::fprintf(stderr, "handled: %s\n", why.c_str());
    _exit(3);
  });
  EXPECT_EXIT(host::present::display_lost("gone"), testing::ExitedWithCode(3), "handled: gone");
}

TEST_F(DisplayLost, WithoutAHandlerItSaysWhyAndEndsWithStatusOne) {
  EXPECT_EXIT(host::present::display_lost("gone"), testing::ExitedWithCode(1), "maze: gone");
}

// The handler's words reached the dead display and were heard as a loss again.
TEST_F(DisplayLost, ASecondLossOnTheHandlersOwnThreadEndsTheRunAtOnce) {
  host::present::set_display_lost_handler(
      [](const std::string&) { host::present::display_lost("lost again"); });
  EXPECT_EXIT(host::present::display_lost("gone"), testing::ExitedWithCode(1), "maze: lost again");
}

}  // namespace
