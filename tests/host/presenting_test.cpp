// Showing the screen beside the program: at a bounded rate, and at once when the program asks.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "present/interruptible_sleep.h"
#include "present/present_requests.h"
#include "present/terminal_text.h"
#include "text/session.h"

namespace {

using host::TerminalText;

TEST(PresentRequests, WithoutAMainThreadTheProgramDoesNotWait) {
  host::present_now();
  { const host::PresentRequests stopped; }
  // Before, no PresentRequests had existed; now one has come and gone. Both calls must return by
  // themselves, since nobody is there to serve them, and a failure would show as a hang.
  host::present_now();
}

// The main thread sleeps until it is woken: without the wake each request would wait 10 s.
TEST(PresentRequests, TheProgramWakesTheMainThreadAndWaitsUntilItHasShownTheScreen) {
  host::PresentRequests requests;
  host::InterruptibleSleep sleep;
  requests.wake_with([&] { sleep.wake(); });
  std::atomic<bool> shown{false};
  std::atomic<bool> answered{false};
  std::thread program([&] {
    host::present_now();
    // Read right after present_now returns, so it is true only if the main thread had shown the
    // screen by then.
    answered = shown.load();
    // Has to wake the main thread too, or the loop would notice the end only after its 10 s sleep
    // and miss the 5 s limit below.
    requests.program_finished();
  });
  const auto start = std::chrono::steady_clock::now();
  while (!requests.finished()) {
    sleep.sleep_until(std::chrono::steady_clock::now() + std::chrono::seconds(10));
    if (requests.requested()) {
      // Set before served(), which lets the program go on and read it.
      shown = true;
      requests.served();
    }
  }
  program.join();
  EXPECT_TRUE(answered);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(PresentRequests, NobodyIsWokenOnceTheWakeIsTakenBack) {
  host::PresentRequests requests;
  std::atomic<int> wakes{0};
  requests.wake_with([&] { ++wakes; });
  std::thread program([] { host::present_now(); });
  while (!requests.requested()) std::this_thread::yield();
  requests.served();
  program.join();
  // Taken back after the join, so the one wake of present_now is already counted; a wake from
  // program_finished would make it 2.
  requests.wake_with(nullptr);
  requests.program_finished();
  EXPECT_EQ(wakes.load(), 1);
}

TEST(PresentRequests, AWaitingRequestIsLetGoWhenThePresenterStops) {
  auto requests = std::make_unique<host::PresentRequests>();
  std::thread program([] { host::present_now(); });
  while (!requests->requested()) requests->wait(std::chrono::milliseconds(10));
  // The request is pending and nobody has served it, so the join below returns only if the
  // destructor lets the program go.
  requests.reset();
  program.join();
}

TEST(PresentRequests, EachPresenterRunHasRequestsOfItsOwn) {
  host::PresentRequests first;
  first.program_finished();
  const host::PresentRequests second;
  EXPECT_TRUE(first.finished());
  EXPECT_FALSE(second.finished());
}

struct Refreshing : testing::Test {
  Refreshing() {
    host::take_screen();
    screen.write("x", 1);
  }
  ~Refreshing() override { close(sink); }
  // Measures a refresh by the bytes it adds to the total: 0 means that the change was held back or
  // that there was none.
  uint64_t sent_by(bool at_once) {
    const uint64_t before = text.bytes_sent();
    text.refresh(at_once);
    return text.bytes_sent() - before;
  }
  host::TextScreen screen{3, 10};
  int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Declared last because it is built from sink and screen, which must exist by then.
  TerminalText text{sink, screen};
};

TEST_F(Refreshing, ChangesWithinAnIntervalWaitUnlessAskedForAtOnce) {
  EXPECT_GT(sent_by(false), 0u);
  screen.write("y", 1);
  EXPECT_EQ(sent_by(false), 0u);
  ASSERT_TRUE(text.due());
  // More than the gathering time is left, so it is the interval since the last refresh that holds
  // the change back.
  EXPECT_GT(*text.due(), host::TEXT_GATHER);  // held back by the interval
  EXPECT_GT(sent_by(true), 0u);
  EXPECT_EQ(sent_by(true), 0u);  // nothing changed since
  EXPECT_FALSE(text.due());
}

TEST_F(Refreshing, AChangeAfterAPauseOrARefreshAskedForIsGatheredForAMomentOnly) {
  EXPECT_GT(sent_by(false), 0u);
  std::this_thread::sleep_for(host::TEXT_REFRESH_INTERVAL);
  screen.write("w", 1);
  EXPECT_GT(sent_by(true), 0u);
  // The first round follows a refresh asked for at once, with no pause between; the second follows
  // the sleep that ends the first. Both may wait for the gathering time at most.
  for (const char* change : {"v", "u"}) {
    screen.write(change, 1);
    EXPECT_EQ(sent_by(false), 0u) << change;
    ASSERT_TRUE(text.due()) << change;
    EXPECT_LE(*text.due(), host::TEXT_GATHER) << change;
    std::this_thread::sleep_for(host::TEXT_GATHER);
    EXPECT_GT(sent_by(false), 0u) << change;
    EXPECT_FALSE(text.due()) << change;
    std::this_thread::sleep_for(host::TEXT_REFRESH_INTERVAL);
  }
}

}  // namespace
