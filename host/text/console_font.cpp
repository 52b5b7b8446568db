// Reading a console font file through zlib, which takes compressed and plain files alike.
#include "text/console_font.h"

#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "term/fd_io.h"

namespace host {
namespace {

// Gathers the decompressed file in memory chunk by chunk and hands it to parse_psf_font, unless
// opening or reading fails first.
std::string read_error(gzFile file) {
  int code = Z_OK;
  const char* message = gzerror(file, &code);
  return code == Z_ERRNO ? error_text(errno) : message;
}

}  // namespace

std::optional<TextFont> read_console_font(const std::string& path, std::string& why) {
  // Cleared so that a failed gzopen that leaves errno alone is not blamed on an older error.
  errno = 0;
  const gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) {
    why = errno != 0 ? error_text(errno) : "not enough memory";
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[16384];
  int got;
  while ((got = gzread(file, chunk, sizeof chunk)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  // The message is fetched before gzclose, which frees the state gzerror reads.
  if (got < 0) why = read_error(file);
  gzclose(file);
  if (got < 0) return std::nullopt;
  return parse_psf_font(bytes, why);
}

}  // namespace host
