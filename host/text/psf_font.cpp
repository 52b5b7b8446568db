// PC console fonts in PSF: version 1 (fixed 8-pixel rows) and version 2 (a sized header).
#include "text/psf_font.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "term/fd_io.h"

namespace host::text {
namespace {

constexpr uint8_t PSF1_MAGIC[2] = {0x36, 0x04};
constexpr uint8_t PSF2_MAGIC[4] = {0x72, 0xB5, 0x4A, 0x86};
// Two magic bytes, a mode byte and the glyph height.
constexpr size_t PSF1_HEADER = 4;
constexpr size_t PSF2_MIN_HEADER = 32;
constexpr uint8_t PSF1_512_GLYPHS = 0x01;

// The caller makes sure that four bytes are there from `at`. The top byte is widened to unsigned
// first, since shifted by 24 as an int it could reach the sign bit. 20 00 00 00 reads as 32.
uint32_t little_endian_32(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// What both versions come down to, so that parse_psf_font checks and copies without knowing which
// one it has.
struct Layout {
  size_t first_glyph;
  size_t glyph_count;
  size_t glyph_bytes;
  uint32_t width;
  uint32_t height;
};

// The font's layout, or nothing with the reason in `why`.
std::optional<Layout> layout_of(const std::vector<uint8_t>& bytes, std::string& why) {
  if (bytes.size() >= PSF1_HEADER && bytes[0] == PSF1_MAGIC[0] && bytes[1] == PSF1_MAGIC[1]) {
    // Version 1 rows are one byte wide, so the height in byte 3 is also the size of a glyph.
    return Layout{PSF1_HEADER, (bytes[2] & PSF1_512_GLYPHS) ? 512u : 256u, bytes[3], 8, bytes[3]};
  }
  if (bytes.size() >= PSF2_MIN_HEADER && std::memcmp(bytes.data(), PSF2_MAGIC, 4) == 0) {
    // The glyphs start where the header says it ends, which may lie beyond the 32 bytes read here.
    const uint32_t header = little_endian_32(bytes, 8);
    if (header < PSF2_MIN_HEADER) {
      why = "its header is " + std::to_string(header) + " bytes, shorter than PSF's 32";
      return std::nullopt;
    }
    return Layout{header, little_endian_32(bytes, 16), little_endian_32(bytes, 20),
                  little_endian_32(bytes, 28), little_endian_32(bytes, 24)};
  }
  why = "not a PSF font";
  return std::nullopt;
}

}  // namespace

std::optional<TextFont> parse_psf_font(const std::vector<uint8_t>& bytes, std::string& why) {
  const std::optional<Layout> layout = layout_of(bytes, why);
  if (!layout) return std::nullopt;
  if (layout->width != GLYPH_WIDTH || layout->height != GLYPH_HEIGHT) {
    why = "its glyphs are " + std::to_string(layout->width) + " x " +
          std::to_string(layout->height) + ", not 8 x 16";
    return std::nullopt;
  }
  // Can fail for version 2 only, which states the size apart from the height; the copy below
  // relies on 16 bytes a glyph.
  if (layout->glyph_bytes != GLYPH_HEIGHT) {
    why = "its glyphs take " + std::to_string(layout->glyph_bytes) + " bytes each, not 16";
    return std::nullopt;
  }
  TextFont font;
  // Both the stated count and the bytes present must cover 256 glyphs: a version 1 file needs 4 +
  // 256 * 16 = 4100 bytes. Further glyphs and a Unicode table are passed over.
  if (layout->glyph_count < font.glyphs.size() ||
      layout->first_glyph + font.glyphs.size() * GLYPH_HEIGHT > bytes.size()) {
    why = "it holds fewer than 256 glyphs";
    return std::nullopt;
  }
  for (size_t code = 0; code < font.glyphs.size(); ++code) {
    // In a version 1 font, code 65 is copied from offset 4 + 65 * 16 = 1044.
    std::memcpy(font.glyphs[code].data(), bytes.data() + layout->first_glyph + code * GLYPH_HEIGHT,
                GLYPH_HEIGHT);
  }
  return font;
}

std::optional<TextFont> load_psf_font(const std::string& path, std::string& why) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    why = term::error_text(errno);
    return std::nullopt;
  }
  // The bytes are taken as they stand, so a gzip file ends as "not a PSF font"; read_console_font
  // inflates first.
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  return parse_psf_font(bytes, why);
}

}  // namespace host::text
