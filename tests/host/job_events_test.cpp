// Ctrl+Z and fg as the host sees them: each stop and continuation an event taken once.
#include <gtest/gtest.h>

#include <csignal>

#include "term/job_control.h"

namespace {

using host::term::JobEvent;
using host::term::take_job_event;

class JobEvents : public testing::Test {
 protected:
  JobEvents() {
    host::term::catch_job_signals();
    while (take_job_event() != JobEvent::none) {
    }
  }
};

TEST_F(JobEvents, AContinuationFromOutsideIsTakenOnce) {
  std::raise(SIGCONT);
  EXPECT_EQ(take_job_event(), JobEvent::continued);
  EXPECT_EQ(take_job_event(), JobEvent::none);
}

TEST_F(JobEvents, AStopIsTakenOnceAndComesBeforeAContinuation) {
  std::raise(SIGCONT);
  std::raise(SIGTSTP);
  EXPECT_EQ(take_job_event(), JobEvent::stop_asked);
  EXPECT_EQ(take_job_event(), JobEvent::none) << "the continuation before the stop is past";
}

// Under a wrapper the shell may continue the job before the host stops it: the stop is then
// not made, and that continuation is no event of its own afterwards.
TEST_F(JobEvents, AStopAlreadyContinuedEndsAtOnceAndLeavesNoEvent) {
  std::raise(SIGTSTP);
  ASSERT_EQ(take_job_event(), JobEvent::stop_asked);
  std::raise(SIGCONT);
  host::term::stop_until_continued();
  EXPECT_EQ(take_job_event(), JobEvent::none);
}

}  // namespace
