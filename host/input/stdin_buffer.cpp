// The standard-input buffer behind the program's line reads.
#include "input/stdin_buffer.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

#include "term/fd_io.h"

namespace host {

void StdinBuffer::read_line(char* buf, size_t size) {
  std::lock_guard lock(mutex_);
  size_t end;
  while ((end = pending_.find('\n')) == std::string::npos && !ended_) {
    char chunk[4096];
    const ssize_t got = read_some(fd_, chunk, sizeof chunk);
    if (got <= 0) {
      ended_ = true;
      break;
    }
    pending_.append(chunk, static_cast<size_t>(got));
  }
  const size_t length = std::min(end, pending_.size());
  if (size > 0) {
    const size_t kept = std::min(length, size - 1);
    std::memcpy(buf, pending_.data(), kept);
    buf[kept] = '\0';
  }
  pending_.erase(0, end == std::string::npos ? pending_.size() : end + 1);
}

void StdinBuffer::discard() {
  std::lock_guard lock(mutex_);
  pending_.clear();
}

bool StdinBuffer::ended() {
  std::lock_guard lock(mutex_);
  return ended_;
}

StdinBuffer& stdin_buffer() {
  static StdinBuffer buffer(STDIN_FILENO);
  return buffer;
}

}  // namespace host
