// The process around the program: a whole run, seed line to last key, that ends with none of
// the program's threads still running.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "driver/program.h"
#include "kernel/program_threads.h"
#include "run_host.h"
#include "support/read_file.h"
#include "support/scratch_folder.h"
#include "support/threads.h"

namespace {

// Points one of the standard descriptors at a file while it lives.
class Redirected {
 public:
  Redirected(int fd, const std::string& path, int flags) : fd_(fd), saved_(dup(fd)) {
    const int file = open(path.c_str(), flags | O_CLOEXEC, 0600);
    dup2(file, fd_);
    close(file);
  }
  ~Redirected() {
    dup2(saved_, fd_);
    close(saved_);
  }
  Redirected(const Redirected&) = delete;
  Redirected& operator=(const Redirected&) = delete;

 private:
  int fd_;
  int saved_;
};

TEST(RunHost, TheProgramEndsWithNoneOfItsThreadsStillRunning) {
  const ScratchFolder scratch("run_host");
  const std::string folder = scratch.path().string();
  const std::string seed = folder + "/seed", output = folder + "/output";
  std::ofstream(seed) << "abc\n";
  host::Options options;
  options.display = host::Display::none;
  options.keys = "sx";
  const int threads = threads_before();
  const int started = host::kernel::threads_started();

  int status;
  {
    const Redirected input(STDIN_FILENO, seed, O_RDONLY);
    const Redirected shown(STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC);
    status = host::run_host(options, run_program);
  }

  EXPECT_EQ(status, 0);
  const std::string text = read_file(output);
  EXPECT_NE(text.find("Random number seed?"), std::string::npos) << text;
  EXPECT_EQ(text.find("\n? "), std::string::npos) << text;  // no failure message
  EXPECT_EQ(host::kernel::threads_started(), started + 2)
      << "the picture was shown with its watchers";
  EXPECT_TRUE(threads_fall_to(threads))
      << threads_running() << " threads, " << threads << " before";
}

}  // namespace
