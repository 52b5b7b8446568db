// Reading a console font file through zlib, which takes compressed and plain files alike.
#include "text/console_font.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <new>
#include <vector>

#include "term/fd_io.h"

namespace host::text {
namespace {

std::string read_error(gzFile file) {
  int code = Z_OK;
  const char* message = gzerror(file, &code);
  return code == Z_ERRNO ? term::error_text(errno) : message;
}

// The bytes of the open font file, inflated, at most one more than MOST_FONT_BYTES; false
// with the reason in `why`.
bool read_bytes(gzFile file, std::vector<uint8_t>& bytes, std::string& why) {
  uint8_t chunk[16384];
  while (bytes.size() <= MOST_FONT_BYTES) {
    const int got = gzread(file, chunk, sizeof chunk);
    if (got == 0) return true;
    if (got < 0) {
      why = read_error(file);
      return false;
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  why = "it holds more than " + std::to_string(MOST_FONT_BYTES) +
        " bytes, more than any 8 x 16 PSF font";
  return false;
}

}  // namespace

std::optional<TextFont> read_console_font(const std::string& path, std::string& why) {
  // Not waited for: a FIFO, a terminal or a device is refused at once.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = term::error_text(errno);
    return std::nullopt;
  }
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || fcntl(fd, F_SETFL, 0) != 0) {
    why = S_ISREG(status.st_mode) ? term::error_text(errno) : "not a regular file";
    close(fd);
    return std::nullopt;
  }
  const gzFile file = gzdopen(fd, "rb");
  if (file == nullptr) {
    close(fd);
    why = "not enough memory";
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  bool read = false;
  try {
    read = read_bytes(file, bytes, why);
  } catch (const std::bad_alloc&) {
    why = term::error_text(ENOMEM);
  }
  gzclose(file);
  if (!read) return std::nullopt;
  return parse_psf_font(bytes, why);
}

}  // namespace host::text
