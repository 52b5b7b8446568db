// maze-print's command line: formats from names, paper from locales, sizes and repeats.
#include <gtest/gtest.h>

#include "print/print_options.h"

namespace {

using print::Format;
using print::Paper;

// The ending counts without regard to case and only in the last path component, so a dot in a
// folder's name gives no format. An unknown or absent ending gives nullopt.
TEST(PrintOptions, FormatFromTheOutputsName) {
  const struct {
    const char* path;
    std::optional<Format> format;
  } CASES[] = {{"maze.svg", Format::svg},       {"MAZE.PDF", Format::pdf},
               {"a/b.c/maze.png", Format::png}, {"grid.txt", Format::text},
               {"grid.text", Format::text},     {"maze.bmp", std::nullopt},
               {"dir.svg/maze", std::nullopt},  {"maze", std::nullopt}};
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(print::format_of_name(c.path), c.format);
  }
}

// The territory decides, not the language: fr_CA gets letter and en_GB gets A4. A codeset or
// modifier after it changes nothing, and names without a territory fall back to A4.
TEST(PrintOptions, LetterOnlyInTheUnitedStatesAndCanada) {
  const struct {
    const char* locale;
    Paper paper;
  } CASES[] = {{"en_US.UTF-8", Paper::letter},
               {"fr_CA.UTF-8", Paper::letter},
               {"en_GB.UTF-8", Paper::a4},
               {"de_DE", Paper::a4},
               {"C", Paper::a4},
               {"POSIX", Paper::a4},
               {"es_US@euro", Paper::letter}};
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(print::paper_of_locale(c.locale), c.paper);
  }
}

// Values may follow as the next argument or after an equals sign. An empty seed is a valid value,
// and 16384 and 1 are both accepted as sides of a size.
TEST(PrintOptions, SizeAndValues) {
  const auto parsed = print::parse_print_options(
      {"--size", "16384x1", "-o", "x.png", "--seed=", "--solution", "--relief", "--paper=letter"});
  // Stops here on an error, since the options checked below mean something only after a clean
  // parse.
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.width, 16384);
  EXPECT_EQ(parsed.options.height, 1);
  EXPECT_EQ(parsed.options.output, "x.png");
  EXPECT_EQ(parsed.options.seed, "");
  EXPECT_TRUE(parsed.options.solution);
  EXPECT_TRUE(parsed.options.relief);
  EXPECT_EQ(parsed.options.paper, Paper::letter);
}

// The whole message is compared, with the offending text quoted in it. A size needs two numbers in
// range, so 16385 fails by one. An empty output name is refused, unlike an empty seed, and is
// reported under the long option name even when given as -o. A repeated option is an error rather
// than the last one winning.
TEST(PrintOptions, WrongCommandLines) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } CASES[] = {
      {{"--size=0x10"}, "bad value '0x10' for '--size'"},
      {{"--size=16385x10"}, "bad value '16385x10' for '--size'"},
      {{"--size=10x"}, "bad value '10x' for '--size'"},
      {{"--size=10"}, "bad value '10' for '--size'"},
      {{"--size=-1x10"}, "bad value '-1x10' for '--size'"},
      {{"--format=gif"}, "bad value 'gif' for '--format'"},
      {{"--paper=a5"}, "bad value 'a5' for '--paper'"},
      {{"-o", ""}, "bad value '' for '--output'"},
      {{"--seed=a", "--seed=b"}, "option '--seed' given twice"},
      {{"--seed"}, "option '--seed' needs a value"},
      {{"--solution=yes"}, "option '--solution' takes no value"},
      {{"--colour"}, "unknown option '--colour'"},
      {{"-x"}, "unknown option '-x'"},
      {{"maze.svg"}, "unexpected argument 'maze.svg'"},
  };
  for (const auto& c : CASES) {
    // Reads the first argument, so each case must have at least one.
    SCOPED_TRACE(c.args[0]);
    EXPECT_EQ(print::parse_print_options(c.args).error, c.error);
  }
}

}  // namespace
