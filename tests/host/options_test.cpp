// The host's command line: every option in both of its forms, repeats, and what makes it wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"

namespace {

using host::Display;
using host::parse_options;
using host::PictureChoice;

// Seed, keys and memory are optional values because an empty text or a 0 can be given for them and
// must differ from nothing given. An empty screenshot or font name and a scale of 0 are refused on
// the command line, so there the plain value can mean that the option is absent.
TEST(Options, NoneGiveTheDefaults) {
  const host::ParsedOptions parsed = parse_options({});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.display, Display::automatic);
  EXPECT_EQ(parsed.options.picture, PictureChoice::automatic);
  EXPECT_EQ(parsed.options.screenshot, "");
  EXPECT_FALSE(parsed.options.seed);
  EXPECT_FALSE(parsed.options.keys);
  EXPECT_FALSE(parsed.options.memory);
  EXPECT_FALSE(parsed.options.fullscreen);
  EXPECT_FALSE(parsed.options.again);
  EXPECT_EQ(parsed.options.scale, 0);
  EXPECT_EQ(parsed.options.font, "");
  EXPECT_FALSE(parsed.options.help);
  EXPECT_FALSE(parsed.options.version);
}

// The same command line with "=" and with the value as the next argument.
TEST(Options, EveryValueIsTakenInEitherForm) {
  // Only the first "=" parts the name from the value, so the seed here is "a b=c". The lone "-" is
  // an ordinary value for the screenshot.
  const std::vector<std::string> joined = {"--display=none", "--picture=sixels", "--screenshot=-",
                                           "--seed=a b=c",   "--keys=sx",        "--memory=1000000",
                                           "--scale=3",      "--font=my.psf.gz", "--fullscreen"};
  // The flag at the end takes no value and so reads the same in both lists; it also shows that the
  // argument after a separate value is parsed as an option again.
  const std::vector<std::string> spaced = {
      "--display", "none",  "--picture", "sixels",    "--screenshot", "-",
      "--seed",    "a b=c", "--keys",    "sx",        "--memory",     "1000000",
      "--scale",   "3",     "--font",    "my.psf.gz", "--fullscreen"};
  for (const auto& args : {joined, spaced}) {
    const host::ParsedOptions parsed = parse_options(args);
    // Stops at the first form that fails, since the options of a refused command line say nothing;
    // the first argument tells which form it was.
    ASSERT_EQ(parsed.error, "") << args[0];
    EXPECT_EQ(parsed.options.display, Display::none);
    EXPECT_EQ(parsed.options.picture, PictureChoice::sixels);
    EXPECT_EQ(parsed.options.screenshot, "-");
    EXPECT_EQ(parsed.options.seed, "a b=c");
    EXPECT_EQ(parsed.options.keys, "sx");
    EXPECT_EQ(parsed.options.memory, 1000000u);
    EXPECT_EQ(parsed.options.scale, 3);
    EXPECT_EQ(parsed.options.font, "my.psf.gz");
    EXPECT_TRUE(parsed.options.fullscreen);
  }
}

TEST(Options, AgainMayBeGivenWithTheWindowAndASeed) {
  // A repeated flag is no error, and a seed goes with this one, while keys do not: that pair is
  // among the wrong command lines below.
  const host::ParsedOptions parsed =
      parse_options({"--display=window", "--again", "--seed=abc", "--again"});
  EXPECT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.again);
}

TEST(Options, ChoiceNamesAndEmptyValues) {
  const std::pair<const char*, Display> displays[] = {{"auto", Display::automatic},
                                                      {"window", Display::window},
                                                      {"terminal", Display::terminal},
                                                      {"none", Display::none}};
  for (const auto& [name, display] : displays)
    EXPECT_EQ(parse_options({std::string("--display=") + name}).options.display, display);
  const std::pair<const char*, PictureChoice> pictures[] = {{"auto", PictureChoice::automatic},
                                                            {"kitty", PictureChoice::kitty},
                                                            {"sixels", PictureChoice::sixels},
                                                            {"symbols", PictureChoice::symbols}};
  for (const auto& [name, picture] : pictures)
    EXPECT_EQ(parse_options({"--picture", name}).options.picture, picture);
  // An empty value counts as given, whether it follows "=" or is an argument of its own. That
  // differs from a bare option at the end of the line, which is refused for want of a value.
  EXPECT_EQ(parse_options({"--keys="}).options.keys, "");
  EXPECT_EQ(parse_options({"--seed", ""}).options.seed, "");
  EXPECT_EQ(parse_options({"--memory=0"}).options.memory, 0u);
  // 1 and 16 are the ends of the accepted range; 0 and 17 are refused below.
  EXPECT_EQ(parse_options({"--scale=1"}).options.scale, 1);
  EXPECT_EQ(parse_options({"--scale=16"}).options.scale, 16);
  // A value is taken whatever it looks like, as GNU getopt takes it.
  EXPECT_EQ(parse_options({"--keys", "--help"}).options.keys, "--help");
  // The argument was used up as the value of the keys, so it must not be read a second time as a
  // flag.
  EXPECT_FALSE(parse_options({"--keys", "--help"}).options.help);
}

TEST(Options, ShortAndLongFlags) {
  for (const char* help : {"-h", "--help"}) EXPECT_TRUE(parse_options({help}).options.help);
  for (const char* version : {"-V", "--version"})
    EXPECT_TRUE(parse_options({version}).options.version);
}

// Flags may repeat, in one form or in both, because a second one changes nothing. Options with a
// value may not, even when both values are the same.
TEST(Options, FlagsMayBeRepeated) {
  const host::ParsedOptions parsed =
      parse_options({"-h", "--help", "-V", "--version", "--fullscreen", "--fullscreen"});
  EXPECT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.help);
  EXPECT_TRUE(parsed.options.version);
  EXPECT_TRUE(parsed.options.fullscreen);
}

// Each case pairs a command line with the exact message. The message names the option without its
// value, and a bad value is quoted as it was given, so an empty one shows as ''. An argument after
// an option that needs a value is taken as that value even when it starts with a dash: "--memory",
// "-5" is a bad value, not an unknown option. Short flags are matched whole, so "-hV" and "-V=2"
// are unknown options. A clash between two options is found in either order.
TEST(Options, WrongCommandLinesAreRefusedWithTheReason) {
  const std::pair<std::vector<std::string>, std::string> wrong[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"-hV"}, "unknown option '-hV'"},
      {{"seed"}, "unexpected argument 'seed'"},
      {{"--display"}, "option '--display' needs a value"},
      {{"--display="}, "bad value '' for '--display'"},
      {{"--display=x11"}, "bad value 'x11' for '--display'"},
      {{"--picture", "ascii"}, "bad value 'ascii' for '--picture'"},
      {{"--screenshot"}, "option '--screenshot' needs a value"},
      {{"--screenshot="}, "bad value '' for '--screenshot'"},
      {{"--keys"}, "option '--keys' needs a value"},
      {{"--seed"}, "option '--seed' needs a value"},
      {{"--memory=12ab"}, "bad value '12ab' for '--memory'"},
      {{"--memory="}, "bad value '' for '--memory'"},
      {{"--memory", "-5"}, "bad value '-5' for '--memory'"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"--version=2"}, "option '--version' takes no value"},
      {{"-V=2"}, "unknown option '-V=2'"},
      {{"--screenshot=a", "--screenshot=b"}, "option '--screenshot' given twice"},
      {{"--keys=s", "--keys", "x"}, "option '--keys' given twice"},
      {{"--seed=a", "--seed=a"}, "option '--seed' given twice"},
      {{"--display=none", "--memory=3000000", "--display", "none"},
       "option '--display' given twice"},
      {{"--picture=kitty", "--picture=kitty"}, "option '--picture' given twice"},
      {{"--memory=0", "--memory=5"}, "option '--memory' given twice"},
      {{"--display=none", "--nope"}, "unknown option '--nope'"},
      {{"--fullscreen=1"}, "option '--fullscreen' takes no value"},
      {{"--scale"}, "option '--scale' needs a value"},
      {{"--scale=0"}, "bad value '0' for '--scale'"},
      {{"--scale", "-2"}, "bad value '-2' for '--scale'"},
      {{"--scale=1.5"}, "bad value '1.5' for '--scale'"},
      {{"--scale=17"}, "bad value '17' for '--scale'"},
      {{"--scale=x"}, "bad value 'x' for '--scale'"},
      {{"--scale=2", "--scale=2"}, "option '--scale' given twice"},
      {{"--font="}, "bad value '' for '--font'"},
      {{"--font=a", "--font", "b"}, "option '--font' given twice"},
      {{"--again=1"}, "option '--again' takes no value"},
      {{"--keys=x", "--again"}, "option '--again' with '--keys': the next run would have no keys"},
      {{"--again", "--keys", "x"},
       "option '--again' with '--keys': the next run would have no keys"},
  };
  // Only the message is compared; what the options hold after an error is left open. A failure
  // prints the last argument of its case.
  for (const auto& [args, error] : wrong)
    EXPECT_EQ(parse_options(args).error, error) << args.back();
}

}  // namespace
