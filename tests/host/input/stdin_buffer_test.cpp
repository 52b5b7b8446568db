// The standard-input buffer: where a line ends, how much of it is kept, what is left waiting.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "input/stdin_buffer.h"

namespace {

// The lines a buffer over a pipe holding `input` gives, read into a seed line's 256 bytes,
// until the end of input.
std::vector<std::string> lines_of(const std::string& input, size_t count) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  EXPECT_EQ(write(ends[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(ends[1]);
  host::input::StdinBuffer buffer(ends[0]);
  std::vector<std::string> lines;
  for (size_t n = 0; n < count; ++n) {
    char line[256 + 4];
    std::fill(std::begin(line), std::end(line), '#');
    buffer.read_line(line, 256);
    EXPECT_EQ(std::string(line + 256, 4), "####") << "written past the line";
    lines.emplace_back(line);
  }
  close(ends[0]);
  return lines;
}

struct LineCase {
  const char* name;
  std::string input;
  std::vector<std::string> lines;
};

class LineEnds : public testing::TestWithParam<LineCase> {};

TEST_P(LineEnds, SplitTheInputIntoLines) {
  const LineCase& c = GetParam();
  EXPECT_EQ(lines_of(c.input, c.lines.size()), c.lines);
}

const LineCase LINE_CASES[] = {
    {"Lf", "abc\nde\n", {"abc", "de", ""}},
    {"CrLf", "abc\r\nde\r\n", {"abc", "de", ""}},
    {"CrLfAloneIsAnEmptyLine", "\r\nx", {"", "x"}},
    {"CrWithinTheLineIsACharacter", "a\rbc\n", {"a\rbc"}},
    {"OnlyTheLastOfTwoCrsIsTheLineEnd", "abc\r\r\n", {"abc\r"}},
    {"CrAtTheEndOfInputIsACharacter", "abc\r", {"abc\r", ""}},
    {"NoLineEndAtTheEndOfInput", "abc", {"abc", ""}},
    {"NothingAtAll", "", {"", ""}},
    {"LongLineKeepsItsFirst255",
     std::string(300, 'x') + "\r\nnext\n",
     {std::string(255, 'x'), "next"}},
    {"CrLfAfter254Characters", std::string(254, 'y') + "\r\n!\n", {std::string(254, 'y'), "!"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, LineEnds, testing::ValuesIn(LINE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
