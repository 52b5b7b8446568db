// The terminal guard: what the host's output changed is put back once and only once, the
// modes as found, and on the abrupt ends (an uncaught exception, a fatal signal) as well.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "term/terminal_guard.h"
#include "term/terminal_modes.h"

namespace {

namespace guard = host::term::terminal_guard;

// A pipe that stands for the terminal showing the screen.
class Screen {
 public:
  Screen() { EXPECT_EQ(pipe2(ends_, O_CLOEXEC | O_NONBLOCK), 0); }
  ~Screen() {
    close(ends_[0]);
    close(ends_[1]);
  }
  int fd() const { return ends_[1]; }
  std::string taken() {
    std::string bytes;
    char chunk[256];
    for (ssize_t got; (got = read(ends_[0], chunk, sizeof chunk)) > 0;) bytes.append(chunk, got);
    return bytes;
  }

 private:
  int ends_[2] = {-1, -1};
};

struct Case {
  const char* name;
  std::vector<std::string> sent;  // one write each
  std::string restored;
};

const std::string ENTER = "\x1b[?1049h\x1b[?25l\x1b[0m\x1b[2J";
const std::string LEAVE = "\x1b[0m\x1b[2J\x1b[?1049l";

const Case CASES[] = {
    {"plain_text", {"Random number seed?  "}, ""},
    {"cursor_hidden", {"\x1b[?25l"}, "\x1b[?25h"},
    {"cursor_hidden_then_shown", {"\x1b[?25l", "ab\x1b[?25h"}, ""},
    {"colours_left_set", {"\x1b[0;31;40mred"}, "\x1b[0m"},
    {"colours_reset", {"\x1b[0;31;40mred\x1b[0m\x1b[3;1H"}, ""},
    {"picture_shown", {ENTER, "\x1b[1;1H\x1b[38;5;16m\u2580"}, LEAVE + "\x1b[0m\x1b[?25h"},
    {"picture_left", {ENTER, "\x1b[38;5;16m\u2580", LEAVE}, "\x1b[?25h"},
    {"picture_left_and_text_given_back", {ENTER, LEAVE, "\x1b[0m\x1b[?25h"}, ""},
};

class ScreenRestored : public testing::TestWithParam<Case> {};

TEST_P(ScreenRestored, WhatIsStillChangedAndNothingMore) {
  Screen screen;
  for (const std::string& bytes : GetParam().sent) guard::send(screen.fd(), bytes);
  std::string sent;
  for (const std::string& bytes : GetParam().sent) sent += bytes;
  EXPECT_EQ(screen.taken(), sent);
  guard::restore_now();
  EXPECT_EQ(screen.taken(), GetParam().restored);
  guard::restore_now();
  EXPECT_EQ(screen.taken(), "") << "restored twice";
}

INSTANTIATE_TEST_SUITE_P(Output, ScreenRestored, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// A terminal of the test's own: the side a program reads its keys from.
class PrivateTerminal {
 public:
  PrivateTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[64];
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0 ||
        ptsname_r(master_, name, sizeof name) != 0)
      return;
    keys_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  }
  ~PrivateTerminal() {
    close(keys_);
    close(master_);
  }
  int fd() const { return keys_; }
  tcflag_t local_modes() const {
    termios modes{};
    tcgetattr(keys_, &modes);
    return modes.c_lflag;
  }

 private:
  int master_ = -1;
  int keys_ = -1;
};

TEST(TerminalGuard, ModesSetForSingleKeysAreGivenBackAsFound) {
  PrivateTerminal terminal;
  ASSERT_GE(terminal.fd(), 0);
  const tcflag_t found = terminal.local_modes();
  ASSERT_NE(found & ICANON, 0u);
  host::term::TerminalModes modes(terminal.fd());
  modes.single_keys();
  ASSERT_EQ(terminal.local_modes() & (ICANON | ECHO), 0u);
  guard::restore_now();
  EXPECT_EQ(terminal.local_modes(), found);
}

TEST(TerminalGuard, ModesGivenBackInOrderAreLeftAlone) {
  PrivateTerminal terminal;
  ASSERT_GE(terminal.fd(), 0);
  host::term::TerminalModes modes(terminal.fd());
  modes.single_keys();
  modes.restore();
  // Whatever the terminal's owner sets from now on is its own.
  termios later{};
  tcgetattr(terminal.fd(), &later);
  later.c_lflag &= ~ECHO;
  tcsetattr(terminal.fd(), TCSANOW, &later);
  guard::restore_now();
  EXPECT_EQ(terminal.local_modes() & ECHO, 0u);
}

// An abrupt end with the cursor hidden: the guard shows it, and the process still ends as it
// would have without the guard.
void end_abruptly(int screen_fd, void (*how)()) {
  const rlimit no_core{0, 0};  // the crash is wanted; a core file of it is not
  setrlimit(RLIMIT_CORE, &no_core);
  guard::install();
  guard::send(screen_fd, "\x1b[?25l");
  how();
}

TEST(TerminalGuardDeathTest, AnUncaughtExceptionShowsTheCursorAndAborts) {
  Screen screen;
  EXPECT_EXIT(end_abruptly(screen.fd(),
                           [] { std::thread([] { throw std::runtime_error("lost"); }).join(); }),
              testing::KilledBySignal(SIGABRT), "lost");
  EXPECT_EQ(screen.taken(), "\x1b[?25l\x1b[?25h");
}

TEST(TerminalGuardDeathTest, AFatalSignalShowsTheCursorAndEndsByTheSignal) {
  Screen screen;
  EXPECT_EXIT(end_abruptly(screen.fd(), [] { raise(SIGSEGV); }), testing::KilledBySignal(SIGSEGV),
              "");
  EXPECT_EQ(screen.taken(), "\x1b[?25l\x1b[?25h");
}

}  // namespace
