// Screenshots: an indexed 640 x 480 PNG with the palette shown, written whole or not at all.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "present/screenshot.h"
#include "support/read_png.h"
#include "support/scratch_folder.h"
#include "text/cp437.h"
#include "vga/adapter.h"
#include "vga/picture.h"

namespace {

namespace fs = std::filesystem;

// Gives the tests a scratch folder in which to write pictures and count what is left. The count
// matters as much as the content: it shows that a write leaves nothing beside its target, that a
// failed one leaves nothing at all, and that no picture appears before the graphics mode ends.
class Screenshot : public testing::Test {
 protected:
  // Counts the entries directly in the folder, subfolders included but not what is inside them.
  long files() const {
    return std::distance(fs::directory_iterator(dir_), fs::directory_iterator());
  }

  // Must stay declared before dir_, which is a reference to this object's path.
  const ScratchFolder scratch_{"maze_screenshot"};
  const fs::path& dir_ = scratch_.path();
};

TEST_F(Screenshot, WritesAnIndexedPictureWithThePaletteShown) {
  std::vector<uint8_t> indices(640 * 480);
  // Runs of seven equal pixels through all 16 colours repeat every 112 pixels. As 640 = 5 * 112 +
  // 80, each row starts 80 pixels further into the pattern than the one above, so a shifted or
  // repeated row shows.
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>((i / 7) % 16);
  // Red rises, green stays and blue falls, so swapped channels or entries out of order cannot
  // pass.
  host::present::ScreenPalette palette{};
  for (int i = 0; i < 16; ++i)
    palette[i] = {static_cast<uint8_t>(16 * i), 3, static_cast<uint8_t>(255 - i)};
  std::string why;
  ASSERT_TRUE(
      host::present::write_screenshot((dir_ / "shot.png").string(), indices, palette, "abc", why))
      << why;
  EXPECT_EQ(files(), 1);
  const ReadBack png_file = read_png(dir_ / "shot.png");
  EXPECT_EQ(png_file.width, 640u);
  EXPECT_EQ(png_file.height, 480u);
  EXPECT_EQ(png_file.bit_depth, 8);
  EXPECT_EQ(png_file.colour_type, PNG_COLOR_TYPE_PALETTE);
  // Stops the test here on a wrong size, because the loop below indexes 16 entries.
  ASSERT_EQ(png_file.palette.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(png_file.palette[i].red, palette[i][0]);
    EXPECT_EQ(png_file.palette[i].green, palette[i][1]);
    EXPECT_EQ(png_file.palette[i].blue, palette[i][2]);
  }
  EXPECT_TRUE(png_file.indices == indices);
  // The whole map is compared, so a text beyond these two would fail as well.
  EXPECT_EQ(png_file.texts,
            (std::map<std::string, std::string>{
                {"Seed", "abc"}, {"Software", std::string("maze ") + MAZE_VERSION}}));
  // A second picture replaces the first.
  indices.assign(indices.size(), 9);
  ASSERT_TRUE(
      host::present::write_screenshot((dir_ / "shot.png").string(), indices, palette, "", why))
      << why;
  EXPECT_TRUE(read_png(dir_ / "shot.png").indices == indices);
  EXPECT_EQ(files(), 1);
  // An open descriptor is written in place and stays open for its owner.
  const int fd = open((dir_ / "opened.png").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(host::present::write_screenshot(fd, indices, palette, "x", why)) << why;
  // On a closed descriptor fcntl would return -1, so this shows both that it is still open and
  // that its close-on-exec flag was kept.
  EXPECT_EQ(fcntl(fd, F_GETFD), FD_CLOEXEC);
  close(fd);
  const ReadBack opened = read_png(dir_ / "opened.png");
  EXPECT_TRUE(opened.indices == indices);
  EXPECT_EQ(opened.texts.at("Seed"), "x");
}

// A byte outside printable ASCII becomes \x and two lowercase hex digits, and a backslash is
// doubled so that the result stays unambiguous. The control bytes are given with their length, 7,
// as the leading zero byte would otherwise end the string. The literal before "ab" is split
// because a hex escape would take those letters as further digits.
TEST(PrintableLine, EscapesEveryByteButPrintableAscii) {
  const struct {
    std::string line, shown;
  } cases[] = {
      {"", ""},
      {"abc 123 ~", "abc 123 ~"},
      {"a\\b", "a\\\\b"},
      {"\\x41", "\\\\x41"},  // not to be read back as "A"
      {std::string("\0\x01\t\n\r\x1b\x7f", 7), "\\x00\\x01\\x09\\x0a\\x0d\\x1b\\x7f"},
      {"\xc3\xbc"
       "ab\xff",
       "\\xc3\\xbcab\\xff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(host::text::printable_line(c.line, host::text::HighBytes::escaped), c.shown);
  }
}

TEST_F(Screenshot, AFailedWriteSaysWhyAndLeavesNoFile) {
  const std::vector<uint8_t> indices(640 * 480, 1);
  const host::present::ScreenPalette palette{};
  fs::create_directory(dir_ / "a_directory");
  // Two ways to fail: the parent folder does not exist, or the target name is already a directory.
  const fs::path cases[] = {dir_ / "missing" / "shot.png", dir_ / "a_directory"};
  for (const fs::path& path : cases) {
    SCOPED_TRACE(path.string());
    // Fresh for each case, so a reason left from the one before cannot satisfy the check.
    std::string why;
    EXPECT_FALSE(host::present::write_screenshot(path.string(), indices, palette, "", why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(files(), 1);  // only a_directory
    EXPECT_TRUE(fs::is_empty(dir_ / "a_directory"));
  }
}

// Hears the mode changes forwarded to it.
class ListeningPresenter : public host::present::GraphicsPresenter {
 public:
  bool can_show() override { return showable; }
  bool seen_by_a_person() override { return false; }
  void graphics_mode_changed(bool graphics) override { heard.push_back(graphics); }
  void pump(int) override {}
  void interrupt() override {}

  // Changed by the test between two calls, which shows that the wrapper asks the presenter each
  // time and keeps no earlier answer.
  bool showable = true;
  std::vector<bool> heard;
};

TEST_F(Screenshot, IsTakenFromTheAdapterAsTheGraphicsModeEndsWhileThePresenterHearsBoth) {
  ListeningPresenter presenter;
  const fs::path path = dir_ / "shot.png";
  host::present::ScreenshotOnLeave shown(&presenter, path.string());
  EXPECT_TRUE(shown.can_show());
  presenter.showable = false;
  EXPECT_FALSE(shown.can_show());

  host::vga::Adapter& adapter = host::vga::adapter();
  adapter.mode_set();
  shown.graphics_mode_changed(true);
  // Entering the graphics mode writes nothing; the picture is taken on leaving.
  EXPECT_EQ(files(), 0);
  // At eight pixels a byte, 640 x 480 takes 38400 bytes. Writing every 13th offset puts a pattern
  // over the whole height.
  for (int offset = 0; offset < 38400; offset += 13) adapter.write(offset, 0xA5);
  shown.graphics_mode_changed(false);
  EXPECT_EQ(presenter.heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(shown.failed());
  const ReadBack png_file = read_png(path);
  // The adapter still holds the picture after the mode change, so the file can be compared with it
  // directly.
  EXPECT_TRUE(png_file.indices == host::vga::index_picture(adapter));
  ASSERT_EQ(png_file.palette.size(), 16u);
  EXPECT_EQ(png_file.palette[15].red, host::vga::shown_palette(adapter)[15][0]);

  // A file that cannot be written marks the run as failed; without a path nothing is written.
  host::present::ScreenshotOnLeave unwritable(&presenter, (dir_ / "missing" / "shot.png").string());
  unwritable.graphics_mode_changed(false);
  EXPECT_TRUE(unwritable.failed());
  // With no presenter behind it the wrapper cannot show anything, and it must take the mode change
  // without one.
  host::present::ScreenshotOnLeave none(nullptr, "");
  EXPECT_FALSE(none.can_show());
  none.graphics_mode_changed(false);
  EXPECT_FALSE(none.failed());
  EXPECT_EQ(files(), 1);
}

}  // namespace
