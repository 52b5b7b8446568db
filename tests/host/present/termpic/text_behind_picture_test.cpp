// The text screen comes back whole after the picture, whatever the terminal kept of it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "present/terminal_text.h"
#include "text/machine_text.h"

namespace {

struct Pipe {
  Pipe() { EXPECT_EQ(pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0); }
  ~Pipe() {
    close(ends[0]);
    close(ends[1]);
  }
  int ends[2] = {-1, -1};
};

struct TextBehindPicture : testing::Test {
  TextBehindPicture() { host::text::take_screen(); }
  // Asked for at once, a refresh shows every change whatever the time.
  std::string sent_by_refresh() {
    text.refresh(host::present::TerminalText::Clock::time_point{},
                 host::present::TextRefresh::at_once);
    std::string bytes;
    char buf[4096];
    for (ssize_t n; (n = read(terminal.ends[0], buf, sizeof buf)) > 0;) bytes.append(buf, n);
    return bytes;
  }
  Pipe terminal;
  host::text::TextScreen screen{3, 20};
  host::present::TerminalText text{terminal.ends[1], screen};
};

TEST_F(TextBehindPicture, RepaintAllDrawsTheWholeScreenAgain) {
  screen.write("banner", 6);
  EXPECT_NE(sent_by_refresh().find("banner"), std::string::npos);
  screen.write(" seed", 5);
  const std::string change = sent_by_refresh();
  EXPECT_EQ(change.find("banner"), std::string::npos);  // only what changed
  EXPECT_EQ(sent_by_refresh(), "");

  text.repaint_all();
  const std::string whole = sent_by_refresh();
  EXPECT_NE(whole.find("banner seed"), std::string::npos);
  EXPECT_NE(whole.find("\x1b[2J"), std::string::npos);
}

}  // namespace
