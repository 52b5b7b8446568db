// The name a saved picture takes: the seed line as the screenshot shows it, one file's name.
#include "present/picture_name.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureName, IsTheSeedLineAsTheScreenshotShowsItInOneName) {
  const struct {
    std::optional<std::string> seed_line;
    const char* name;
  } cases[] = {
      {std::nullopt, "maze"},    {"", "maze-"},
      {"abc", "maze-abc"},       {"a/b", "maze-a\\x2fb"},
      {"../x", "maze-..\\x2fx"}, {"\x82t\x82", "maze-\\x82t\\x82"},
      {"a\\b", "maze-a\\\\b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(host::present::picture_name(c.seed_line), c.name);
  }
}

// The longest seed line still names one file with room for ".png" and a number, cut before
// an escape rather than inside one.
TEST(PictureName, OfTheLongestSeedLineFitsAFileName) {
  const struct {
    char byte;
    const char* shown;
  } cases[] = {{'a', "a"}, {'\x82', "\\x82"}, {'\\', "\\\\"}, {'/', "\\x2f"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const std::string name = host::present::picture_name(std::string(255, c.byte));
    EXPECT_LE(name.size() + std::string("-99.png").size(), 255u);
    EXPECT_GT(name.size(), 200u);
    const std::string seed_part = name.substr(std::string("maze-").size());
    std::string whole;
    while (whole.size() < seed_part.size()) whole += c.shown;
    EXPECT_EQ(seed_part, whole) << "cut inside an escape";
  }
}

}  // namespace
