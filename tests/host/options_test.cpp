// The host's command line: every option, and what makes it wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"

namespace {

using host::Display;
using host::parse_options;

TEST(Options, NoneGiveTheDefaults) {
  const host::ParsedOptions parsed = parse_options({});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.display, Display::automatic);
  EXPECT_EQ(parsed.options.screenshot, "");
  EXPECT_FALSE(parsed.options.keys);
  EXPECT_FALSE(parsed.options.memory);
}

TEST(Options, EveryValueIsTaken) {
  const host::ParsedOptions parsed = parse_options(
      {"--display=none", "--screenshot=out.png", "--keys=sx", "--memory=1000000", "--help"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.display, Display::none);
  EXPECT_EQ(parsed.options.screenshot, "out.png");
  EXPECT_EQ(parsed.options.keys, "sx");
  EXPECT_EQ(parsed.options.memory, 1000000u);
  EXPECT_TRUE(parsed.options.help);
}

TEST(Options, DisplayNamesAndEmptyKeys) {
  const std::pair<const char*, Display> names[] = {{"auto", Display::automatic},
                                                   {"window", Display::window},
                                                   {"terminal", Display::terminal},
                                                   {"none", Display::none}};
  for (const auto& [name, display] : names)
    EXPECT_EQ(parse_options({std::string("--display=") + name}).options.display, display);
  EXPECT_EQ(parse_options({"--keys="}).options.keys, "");
}

TEST(Options, WrongCommandLinesAreRefused) {
  // clang-format off
  const std::vector<std::string> wrong[] = {
      {"--bogus"},         {"seed"},           {"--display"},      {"--display="},
      {"--display=x11"},   {"--screenshot"},   {"--screenshot="},  {"--keys"},
      {"--memory=12ab"},   {"--memory="},      {"--memory=-5"},    {"--help=yes"},
      {"--version=2"},     {"-h"},             {"--display=none", "--nope"},
      {"--screenshot=a.png", "--screenshot=b.png"},  {"--keys=x", "--keys=S"},
      {"--display=none", "--memory=3000000", "--display=none"},
  };
  // clang-format on
  for (const auto& args : wrong) EXPECT_NE(parse_options(args).error, "") << args.back();
}

}  // namespace
