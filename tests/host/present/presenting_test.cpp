// Showing the screen beside the program: at a bounded rate, and at once when the program asks.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

#include "present/present_requests.h"
#include "present/presenter_choice.h"
#include "present/terminal_text.h"
#include "text/machine_text.h"

namespace {

using host::present::TerminalText;

TEST(PresentRequests, WithoutAMainThreadTheProgramDoesNotWait) {
  // No object takes requests yet, so the call has to return by itself; a wait here would hang the
  // test.
  host::present::present_now();
  { const host::present::PresentRequests stopped; }
  // The object made in between is gone again, and the call must neither wait for it nor reach it.
  host::present::present_now();
}

TEST(PresentRequests, TheProgramWaitsUntilTheMainThreadHasShownTheScreen) {
  host::present::PresentRequests requests;
  std::atomic<bool> shown{false};
  std::atomic<bool> answered{false};
  std::thread program([&] {
    host::present::present_now();
    // Read only after the request has returned, so it is true only if the screen was shown before
    // the answer came.
    answered = shown.load();
    // Ends the loop below, which otherwise would go on after the one request.
    requests.program_finished();
  });
  while (!requests.finished()) {
    requests.wait(std::chrono::milliseconds(10));
    if (requests.requested()) {
      // Set before the answer: the other order would let the program read the flag too early.
      shown = true;
      requests.served();
    }
  }
  program.join();
  EXPECT_TRUE(answered);
}

TEST(PresentRequests, AWaitingRequestIsLetGoWhenThePresenterStops) {
  // Held by pointer so that it can be destroyed while the program's thread is still waiting on it.
  auto requests = std::make_unique<host::present::PresentRequests>();
  std::thread program([] { host::present::present_now(); });
  while (!requests->requested()) requests->wait(std::chrono::milliseconds(10));
  // The destruction itself must release the waiting request, since nobody answers it; otherwise
  // the join would hang.
  requests.reset();
  program.join();
}

TEST(PresentRequests, EveryRequestAndTheEndWakeTheMainThreadUntilTheWakingStops) {
  host::present::PresentRequests requests;
  std::atomic<int> woken{0};
  requests.wake_with([&] { ++woken; });
  std::thread program([&] {
    host::present::present_now();
    host::present::present_now();
  });
  // Each request blocks the program until it is served, so exactly two have to be answered before
  // the join.
  for (int served = 0; served < 2;) {
    requests.wait(std::chrono::milliseconds(10));
    if (requests.requested()) {
      requests.served();
      ++served;
    }
  }
  program.join();
  requests.program_finished();
  // Two requests and the end of the program make three wakings.
  EXPECT_EQ(woken, 3);
  requests.wake_with(nullptr);
  requests.program_finished();
  EXPECT_EQ(woken, 3);
}

// The wait of the pump under way, or else of the next one, ends at the interrupt; a pump
// with nothing to cut short waits its time out.
TEST(HeadlessPresenter, AnInterruptEndsThePumpsWait) {
  using Clock = std::chrono::steady_clock;
  host::present::HeadlessPresenter presenter;
  // An interrupt that comes before the pump is kept for it: the pump returns early from its
  // minute, and the bound of 30 seconds leaves room for a slow machine.
  presenter.interrupt();
  Clock::time_point start = Clock::now();
  presenter.pump(60'000);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(30));

  std::thread interrupter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    presenter.interrupt();
  });
  start = Clock::now();
  presenter.pump(60'000);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(30));
  interrupter.join();

  start = Clock::now();
  // Each interrupt is used up by one pump; a leftover one would end this wait before its 30
  // milliseconds.
  presenter.pump(30);
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(30));
}

TEST(PresentRequests, EachPresenterRunHasRequestsOfItsOwn) {
  host::present::PresentRequests first;
  first.program_finished();
  const host::present::PresentRequests second;
  EXPECT_TRUE(first.finished());
  EXPECT_FALSE(second.finished());
}

struct Refreshing : testing::Test {
  Refreshing() {
    host::text::take_screen();
    screen.write("x", 1);
  }
  ~Refreshing() override { close(sink); }
  uint64_t sent_by(bool at_once) {
    const uint64_t before = text.bytes_sent();
    text.refresh(
        now, at_once ? host::present::TextRefresh::at_once : host::present::TextRefresh::when_due);
    return text.bytes_sent() - before;
  }
  host::text::TextScreen screen{3, 10};
  // The screen and the sink are declared before the text because members are initialised in that
  // order and the text is built from both.
  int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  host::present::TerminalText text{sink, screen};
  host::present::TerminalText::Clock::time_point now{};  // the time the refreshes are given
};

TEST_F(Refreshing, ChangesWithinAnIntervalWaitUnlessAskedForAtOnce) {
  EXPECT_GT(sent_by(false), 0u);
  screen.write("y", 1);
  // The clock has not moved since the last refresh, so the change is held back and no bytes go
  // out.
  EXPECT_EQ(sent_by(false), 0u);
  ASSERT_TRUE(text.due(now));
  EXPECT_EQ(*text.due(now), host::present::TEXT_REFRESH_INTERVAL);  // held back by the interval
  EXPECT_GT(sent_by(true), 0u);
  EXPECT_EQ(sent_by(true), 0u);  // nothing changed since
  EXPECT_FALSE(text.due(now));
}

TEST_F(Refreshing, AChangeAfterAPauseOrARefreshAskedForIsGatheredForAMomentOnly) {
  EXPECT_GT(sent_by(false), 0u);
  now += host::present::TEXT_REFRESH_INTERVAL;
  screen.write("w", 1);
  EXPECT_GT(sent_by(true), 0u);
  // The first change follows a refresh asked for at once, at the same time; the second follows a
  // pause of a whole interval. Both wait only the short gathering time, so a refresh asked for
  // does not hold the next change back for an interval.
  for (const char* change : {"v", "u"}) {
    SCOPED_TRACE(change);
    screen.write(change, 1);
    EXPECT_EQ(sent_by(false), 0u);
    ASSERT_TRUE(text.due(now));
    EXPECT_EQ(*text.due(now), host::present::TEXT_GATHER);
    now += host::present::TEXT_GATHER;
    EXPECT_GT(sent_by(false), 0u);
    EXPECT_FALSE(text.due(now));
    now += host::present::TEXT_REFRESH_INTERVAL;
  }
}

}  // namespace
