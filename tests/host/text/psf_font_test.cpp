// PC console fonts: both PSF versions give the first 256 glyphs; other fonts are refused with a
// reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "text/psf_font.h"

namespace {

// Glyph c's row r is c + r: every glyph and every row distinct enough to catch an offset.
std::vector<uint8_t> glyph_data(int glyphs, int height) {
  // Values wrap at 256: row 1 of glyph 255 is 0, and glyph 256 looks like glyph 0 again.
  std::vector<uint8_t> data;
  for (int c = 0; c < glyphs; ++c)
    for (int r = 0; r < height; ++r) data.push_back(static_cast<uint8_t>(c + r));
  return data;
}

std::vector<uint8_t> psf1(uint8_t mode, int height, int glyphs) {
  // A version 1 header is four bytes and has no field for the number of glyphs; the mode tells 256
  // from 512. The height is also the bytes per glyph, as the glyphs are 8 pixels wide.
  std::vector<uint8_t> bytes = {0x36, 0x04, mode, static_cast<uint8_t>(height)};
  const std::vector<uint8_t> data = glyph_data(glyphs, height);
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

void put32(std::vector<uint8_t>& bytes, uint32_t value) {
  // Lowest byte first: 32 becomes 20 00 00 00 in hex.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

std::vector<uint8_t> psf2(uint32_t header_size, uint32_t width, uint32_t height, int glyphs) {
  // Four magic bytes and seven 32-bit fields make the 32 bytes of the plain header. The order of
  // the put32 calls fixes the offsets that the refusal test patches: the header's size at 8 and
  // the bytes per glyph at 20.
  std::vector<uint8_t> bytes = {0x72, 0xB5, 0x4A, 0x86};
  put32(bytes, 0);
  put32(bytes, header_size);
  put32(bytes, 0);
  put32(bytes, static_cast<uint32_t>(glyphs));
  // Each row is padded to whole bytes: 8 x 16 takes 16 bytes a glyph, 16 x 32 takes 64.
  put32(bytes, height * ((width + 7) / 8));
  put32(bytes, height);
  put32(bytes, width);
  // A header size of 40 adds eight filler bytes. A parser that always began at 32 would take them
  // for glyph 0.
  bytes.resize(header_size, 0xEE);  // a longer header's own fields, skipped
  const std::vector<uint8_t> data = glyph_data(glyphs, static_cast<int>(height));
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

void expect_code_page_glyphs(const host::text::TextFont& font) {
  // The first glyph, one in between and the last of the 256, so a wrong start or a wrong glyph
  // size shows.
  for (int c : {0, 65, 255}) {
    SCOPED_TRACE(c);
    for (int r = 0; r < host::text::GLYPH_HEIGHT; ++r)
      EXPECT_EQ(font.glyphs[c][r], static_cast<uint8_t>(c + r));
  }
}

TEST(PsfFont, BothVersionsGiveTheFirst256Glyphs) {
  // The second and fourth fonts hold more glyphs than the 256 that are kept, and the fourth has
  // the longer header too.
  const std::vector<uint8_t> fonts[] = {psf1(0x02, 16, 256), psf1(0x03, 16, 512),
                                        psf2(32, 8, 16, 256), psf2(40, 8, 16, 300)};
  for (const std::vector<uint8_t>& bytes : fonts) {
    SCOPED_TRACE(bytes.size());
    std::string why;
    const std::optional<host::text::TextFont> font = host::text::parse_psf_font(bytes, why);
    ASSERT_TRUE(font.has_value()) << why;
    expect_code_page_glyphs(*font);
  }
}

TEST(PsfFont, RefusesWhatIsNoWholeEightBySixteenFont) {
  std::vector<uint8_t> truncated = psf1(0x02, 16, 256);
  // One byte less leaves 255 whole glyphs and a cut one.
  truncated.pop_back();
  std::vector<uint8_t> wide_glyphs = psf2(32, 8, 16, 256);
  // Changes only the field's low byte, from 16 to 20; the upper three are zero.
  wide_glyphs[20] = 20;  // bytes per glyph
  std::vector<uint8_t> short_header = psf2(32, 8, 16, 256);
  short_header[8] = 16;  // the header's size
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"empty", {}, "not a PSF font"},
      {"a PNG", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, "not a PSF font"},
      {"8 x 14", psf1(0x02, 14, 256), "8 x 14"},
      {"16 x 32", psf2(32, 16, 32, 256), "16 x 32"},
      {"128 glyphs", psf2(32, 8, 16, 128), "fewer than 256"},
      {"truncated", truncated, "fewer than 256"},
      {"20 bytes a glyph", wide_glyphs, "its glyphs take 20 bytes each, not 16"},
      {"a short header", short_header, "its header is 16 bytes, shorter than PSF's 32"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_FALSE(host::text::parse_psf_font(c.bytes, why).has_value());
    // Only a part of the message is looked for, so the words around it may change freely.
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

TEST(PsfFont, LoadsFromAFileAndSaysWhyOneIsMissing) {
  const ScratchFolder scratch("psf_font_test");
  const std::filesystem::path& dir = scratch.path();
  const std::vector<uint8_t> bytes = psf1(0x02, 16, 256);
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before it is loaded.
  std::ofstream(dir / "font.psf", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  std::string why;
  const std::optional<host::text::TextFont> font =
      host::text::load_psf_font((dir / "font.psf").string(), why);
  ASSERT_TRUE(font.has_value()) << why;
  expect_code_page_glyphs(*font);
  EXPECT_FALSE(host::text::load_psf_font((dir / "missing.psf").string(), why).has_value());
  // The system's own text for a missing file has to reach the caller.
  EXPECT_NE(why.find("No such file"), std::string::npos) << why;
}

}  // namespace
