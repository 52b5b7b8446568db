// The test programs' entry: GoogleTest's, with the emulated machine's session ended after
// each test, so that the threads a test's program started end with the test.
#include <gtest/gtest.h>

#include "os/session.h"

namespace {

class SessionPerTest : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { host::end_session(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new SessionPerTest);
  return RUN_ALL_TESTS();
}
