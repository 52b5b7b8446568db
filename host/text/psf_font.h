// An 8 x 16 character set for drawing the text screen, read from a PC console font file (PSF).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host::text {

constexpr int GLYPH_WIDTH = 8;
constexpr int GLYPH_HEIGHT = 16;
// More than any 8 x 16 PSF font holds: 32,768 glyphs of 16 bytes and a Unicode table as large.
constexpr size_t MOST_FONT_BYTES = size_t{1} << 20;

// One glyph per character code of the PC's code page: row r's byte has the leftmost pixel
// in its top bit.
struct TextFont {
  std::array<std::array<uint8_t, GLYPH_HEIGHT>, 256> glyphs{};
};

// Reads a font in either PSF version (uncompressed). Its first 256 glyphs are taken as the
// code page's characters, in order, as in the PC fonts of the console font packages. Nothing,
// with the reason in `why`, when the bytes are no PSF font (a header shorter than its
// version's is none) or not one of 8 x 16 glyphs.
std::optional<TextFont> parse_psf_font(const std::vector<uint8_t>& bytes, std::string& why);
// The same from a file.
std::optional<TextFont> load_psf_font(const std::string& path, std::string& why);

}  // namespace host::text
