// Whole writes and interrupted-call-safe reads on file descriptors.
#include "term/fd_io.h"

#include <cerrno>
#include <unistd.h>

namespace host {

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

ssize_t read_some(int fd, char* buf, size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, buf, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

}  // namespace host
