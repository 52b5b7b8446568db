// The window's text font: an 8 x 16 PC console font file, read at run time.
#pragma once
#include <optional>
#include <string>

#include "text/psf_font.h"

namespace host::text {

// console-data's font of the PC's own character set, its glyphs in the code page's order.
constexpr const char* CONSOLE_FONT = "/usr/share/consolefonts/default8x16.psf.gz";

// Reads a PSF font, gzip-compressed as Debian ships them or plain. Nothing, with the reason
// in `why`, when the file cannot be read or holds no font of 8 x 16 glyphs.
std::optional<TextFont> read_console_font(const std::string& path, std::string& why);

}  // namespace host::text
