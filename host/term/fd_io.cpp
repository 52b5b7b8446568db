// Whole writes, interrupted-call-safe reads, the standard descriptors kept valid, error texts.
#include "term/fd_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace host::term {
namespace {

std::atomic<int> first_output_error{0};
bool found_closed[STDERR_FILENO + 1];

// strerror_r comes in two forms: the GNU C library's returns the text (in the buffer or a
// constant of its own), the POSIX one (the web build's C library) fills the buffer.
[[maybe_unused]] const char* strerror_text(const char* text, const char* /*buffer*/) {
  return text;
}
[[maybe_unused]] const char* strerror_text(int /*status*/, const char* buffer) { return buffer; }

}  // namespace

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      int none = 0;
      if (fd == STDOUT_FILENO)
        first_output_error.compare_exchange_strong(none, written < 0 ? errno : EIO);
      return;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

ssize_t read_some(int fd, char* buf, size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, buf, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

int output_error() { return first_output_error.load(); }

std::string error_text(int error) {
  char text[128] = "";
  return strerror_text(strerror_r(error, text, sizeof text), text);
}

std::string system_error(const char* what) { return std::string(what) + ": " + error_text(errno); }

bool open_standard_descriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    found_closed[fd] = true;
    // The lowest free number is the one missing.
    if (open("/dev/null", O_RDWR) != fd) return false;
  }
  return true;
}

bool standard_descriptor_was_closed(int fd) {
  return fd >= 0 && fd <= STDERR_FILENO && found_closed[fd];
}

}  // namespace host::term
