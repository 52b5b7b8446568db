// The test programs' entry: GoogleTest's, with a fresh machine for each test whose session
// ends with the test, so that the threads a test's program started end with it too.
#include <gtest/gtest.h>

#include <memory>

#include "kernel/session.h"
#include "machine.h"

namespace {

class MachinePerTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    machine_ = std::make_unique<host::Machine>();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    host::kernel::end_session();
    machine_.reset();
  }

  std::unique_ptr<host::Machine> machine_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new MachinePerTest);
  return RUN_ALL_TESTS();
}
