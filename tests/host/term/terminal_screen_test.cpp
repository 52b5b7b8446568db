// The terminal's screen: the size a terminal reports, none where there is no terminal, and
// cursor moves counted as the terminal counts.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

#include "term/terminal_screen.h"

namespace {

using host::term::query_terminal_size;
using host::term::TerminalSize;

TEST(TerminalScreen, ATerminalReportsItsSize) {
  // A terminal of the test's own, its size set as a terminal emulator sets it.
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  const winsize set{37, 101, 909, 666};
  ASSERT_EQ(ioctl(terminal, TIOCSWINSZ, &set), 0);
  const TerminalSize size = query_terminal_size(terminal);
  close(terminal);
  EXPECT_EQ(size.rows, 37);
  EXPECT_EQ(size.cols, 101);
  EXPECT_EQ(size.width_px, 909);
  EXPECT_EQ(size.height_px, 666);
}

TEST(TerminalScreen, NoTerminalHasNoSize) {
  int pipe_ends[2];
  ASSERT_EQ(pipe2(pipe_ends, O_CLOEXEC), 0);
  for (int fd : {-1, pipe_ends[0]}) {
    SCOPED_TRACE(testing::Message() << "fd " << fd);
    const TerminalSize size = query_terminal_size(fd);
    EXPECT_EQ(size.cols, 0);
    EXPECT_EQ(size.rows, 0);
    EXPECT_EQ(size.width_px, 0);
    EXPECT_EQ(size.height_px, 0);
  }
  close(pipe_ends[0]);
  close(pipe_ends[1]);
}

TEST(TerminalScreen, CursorMovesCountRowsAndColumnsFromOne) {
  EXPECT_EQ(host::term::cursor_to(0, 0), "\x1b[1;1H");
  EXPECT_EQ(host::term::cursor_to(24, 79), "\x1b[25;80H");
}

}  // namespace
