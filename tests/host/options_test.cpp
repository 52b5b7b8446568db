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
  EXPECT_FALSE(parsed.options.fullscreen);
  EXPECT_EQ(parsed.options.scale, 0);
  EXPECT_EQ(parsed.options.font, "");
}

TEST(Options, EveryValueIsTaken) {
  const host::ParsedOptions parsed = parse_options(
      {"--display=none", "--screenshot=out.png", "--keys=sx", "--memory=1000000", "--help",
       "--fullscreen", "--scale=3", "--font=my.psf.gz"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.display, Display::none);
  EXPECT_EQ(parsed.options.screenshot, "out.png");
  EXPECT_EQ(parsed.options.keys, "sx");
  EXPECT_EQ(parsed.options.memory, 1000000u);
  EXPECT_TRUE(parsed.options.help);
  EXPECT_TRUE(parsed.options.fullscreen);
  EXPECT_EQ(parsed.options.scale, 3);
  EXPECT_EQ(parsed.options.font, "my.psf.gz");
}

TEST(Options, DisplayNamesEmptyKeysAndTheLargestScale) {
  const std::pair<const char*, Display> names[] = {{"auto", Display::automatic},
                                                   {"window", Display::window},
                                                   {"terminal", Display::terminal},
                                                   {"none", Display::none}};
  for (const auto& [name, display] : names)
    EXPECT_EQ(parse_options({std::string("--display=") + name}).options.display, display);
  EXPECT_EQ(parse_options({"--keys="}).options.keys, "");
  EXPECT_EQ(parse_options({"--scale=16"}).options.scale, 16);
}

TEST(Options, WrongCommandLinesAreRefused) {
  // clang-format off
  const std::vector<std::string> wrong[] = {
      {"--bogus"},         {"seed"},           {"--display"},      {"--display="},
      {"--display=x11"},   {"--screenshot"},   {"--screenshot="},  {"--keys"},
      {"--memory=12ab"},   {"--memory="},      {"--memory=-5"},    {"--help=yes"},
      {"--version=2"},     {"-h"},             {"--display=none", "--nope"},
      {"--fullscreen=1"},  {"--scale"},        {"--scale=0"},      {"--scale=-2"},
      {"--scale=1.5"},     {"--scale=17"},     {"--scale=x"},      {"--font"},
      {"--font="},
  };
  // clang-format on
  for (const auto& args : wrong) EXPECT_NE(parse_options(args).error, "") << args.back();
}

}  // namespace
