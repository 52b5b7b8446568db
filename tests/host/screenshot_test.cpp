// Screenshots: an indexed 640 x 480 PNG with the palette shown, written whole or not at all.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "present/screenshot.h"
#include "vga/adapter.h"
#include "vga/picture.h"

namespace {

namespace fs = std::filesystem;

// Writes screenshots through the host's code, reads the files back with libpng and compares size,
// palette and pixel indices with what went in. read_png turns a file into a ReadBack, and the
// Screenshot fixture gives the tests a directory whose entries they count, so a stray or
// half-written file is noticed. The last test reaches the same writing through ScreenshotOnLeave:
// the VGA adapter holds the picture, the end of the graphics mode triggers the file, and a
// ListeningPresenter records what is passed on.
struct ReadBack {
  png_uint_32 width = 0, height = 0;
  int bit_depth = 0, colour_type = 0;
  std::vector<png_color> palette;
  std::vector<uint8_t> indices;
};

ReadBack read_png(const fs::path& path) {
  ReadBack png_file;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return png_file;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this setjmp with a value other than zero. The
  // reading is then skipped, and the read structures and the file are still released below.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_read_info(png, info);
    png_file.width = png_get_image_width(png, info);
    png_file.height = png_get_image_height(png, info);
    png_file.bit_depth = png_get_bit_depth(png, info);
    png_file.colour_type = png_get_color_type(png, info);
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    // The entries are copied because colours points into libpng's own info structure, which
    // png_destroy_read_struct frees.
    png_file.palette.assign(colours, colours + count);
    // One byte for each pixel, which fits a row only at a bit depth of 8. The cast makes the
    // product a size_t before it is taken.
    png_file.indices.resize(static_cast<size_t>(png_file.width) * png_file.height);
    for (png_uint_32 y = 0; y < png_file.height; ++y) {
      png_read_row(png, png_file.indices.data() + y * png_file.width, nullptr);
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return png_file;
}

class Screenshot : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's directory.
    dir_ = fs::temp_directory_path() / ("maze_screenshot_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Counts the entries directly inside dir_, directories included, but not what those directories
  // hold.
  long files() const {
    return std::distance(fs::directory_iterator(dir_), fs::directory_iterator());
  }

  fs::path dir_;
};

TEST_F(Screenshot, WritesAnIndexedPictureWithThePaletteShown) {
  std::vector<uint8_t> indices(640 * 480);
  // Runs of seven equal pixels go through the 16 colours and repeat after 112 pixels. 640 is no
  // multiple of 112, so the next row starts inside colour 11 (640 / 7 = 91, 91 % 16 = 11) and a
  // picture with shifted or repeated rows does not compare equal.
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>((i / 7) % 16);
  host::ScreenPalette palette{};
  // Entry 1 is {16, 3, 254}, so exchanged channels or entries show up in the comparison below.
  for (int i = 0; i < 16; ++i)
    palette[i] = {static_cast<uint8_t>(16 * i), 3, static_cast<uint8_t>(255 - i)};
  std::string why;
  ASSERT_TRUE(host::write_screenshot((dir_ / "shot.png").string(), indices, palette, why)) << why;
  // A temporary file left beside the picture would make this 2.
  EXPECT_EQ(files(), 1);
  const ReadBack png_file = read_png(dir_ / "shot.png");
  EXPECT_EQ(png_file.width, 640u);
  EXPECT_EQ(png_file.height, 480u);
  EXPECT_EQ(png_file.bit_depth, 8);
  EXPECT_EQ(png_file.colour_type, PNG_COLOR_TYPE_PALETTE);
  ASSERT_EQ(png_file.palette.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(png_file.palette[i].red, palette[i][0]);
    EXPECT_EQ(png_file.palette[i].green, palette[i][1]);
    EXPECT_EQ(png_file.palette[i].blue, palette[i][2]);
  }
  EXPECT_TRUE(png_file.indices == indices);
  // A second picture replaces the first.
  indices.assign(indices.size(), 9);
  ASSERT_TRUE(host::write_screenshot((dir_ / "shot.png").string(), indices, palette, why)) << why;
  EXPECT_TRUE(read_png(dir_ / "shot.png").indices == indices);
  EXPECT_EQ(files(), 1);
}

TEST_F(Screenshot, AFailedWriteSaysWhyAndLeavesNoFile) {
  const std::vector<uint8_t> indices(640 * 480, 1);
  const host::ScreenPalette palette{};
  fs::create_directory(dir_ / "a_directory");
  // Two ways to fail: the parent directory does not exist, and the target's name is already taken
  // by a directory.
  const fs::path cases[] = {dir_ / "missing" / "shot.png", dir_ / "a_directory"};
  for (const fs::path& path : cases) {
    SCOPED_TRACE(path.string());
    // Declared inside the loop so that the reason from the first case cannot satisfy the check in
    // the second.
    std::string why;
    EXPECT_FALSE(host::write_screenshot(path.string(), indices, palette, why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(files(), 1);  // only a_directory
    EXPECT_TRUE(fs::is_empty(dir_ / "a_directory"));
  }
}

// Hears the mode changes forwarded to it.
class ListeningPresenter : public host::GraphicsPresenter {
 public:
  bool can_show() override { return showable; }
  void graphics_mode_changed(bool graphics) override { heard.push_back(graphics); }
  void pump(int) override {}
  void interrupt() override {}

  bool showable = true;
  std::vector<bool> heard;
};

TEST_F(Screenshot, IsTakenFromTheAdapterAsTheGraphicsModeEndsWhileThePresenterHearsBoth) {
  ListeningPresenter presenter;
  const fs::path path = dir_ / "shot.png";
  host::ScreenshotOnLeave shown(&presenter, path.string());
  EXPECT_TRUE(shown.can_show());
  // Changed after shown was built: the answer has to be asked of the presenter at each call, not
  // remembered from construction.
  presenter.showable = false;
  EXPECT_FALSE(shown.can_show());

  // No adapter is handed to ScreenshotOnLeave, so its picture has to come from the one this
  // function returns.
  host::vga::Adapter& adapter = host::vga::adapter();
  adapter.mode_set();
  shown.graphics_mode_changed(true);
  EXPECT_EQ(files(), 0);
  // At one bit a pixel in each plane, 640 x 480 takes 80 bytes a row and 38400 in all. A step of
  // 13 does not divide 80, so the pattern moves from row to row: column 0 in row 0, column 11 in
  // row 1.
  for (int offset = 0; offset < 38400; offset += 13) adapter.write(offset, 0xA5);
  shown.graphics_mode_changed(false);
  EXPECT_EQ(presenter.heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(shown.failed());
  const ReadBack png_file = read_png(path);
  // The expected picture is taken from the adapter after the mode has ended, which works because
  // nothing has been written to it since the screenshot.
  EXPECT_TRUE(png_file.indices == host::vga::index_picture(adapter));
  ASSERT_EQ(png_file.palette.size(), 16u);
  EXPECT_EQ(png_file.palette[15].red, host::vga::shown_palette(adapter)[15][0]);

  // A file that cannot be written marks the run as failed; without a path nothing is written.
  host::ScreenshotOnLeave unwritable(&presenter, (dir_ / "missing" / "shot.png").string());
  unwritable.graphics_mode_changed(false);
  EXPECT_TRUE(unwritable.failed());
  // With no presenter there is nothing that can show graphics, and an empty path makes the mode's
  // end a success without a file.
  host::ScreenshotOnLeave none(nullptr, "");
  EXPECT_FALSE(none.can_show());
  none.graphics_mode_changed(false);
  EXPECT_FALSE(none.failed());
  // Still only the shot.png from the first part.
  EXPECT_EQ(files(), 1);
}

}  // namespace
