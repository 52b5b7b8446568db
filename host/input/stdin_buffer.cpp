// The standard-input buffer behind the program's line reads.
#include "input/stdin_buffer.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

#include "slots/installed.h"
#include "term/fd_io.h"

namespace host::input {

void StdinBuffer::read_line(char* buf, size_t size) {
  std::lock_guard lock(mutex_);
  const size_t room = size > 0 ? size - 1 : 0;
  size_t kept = 0;
  size_t line_length = 0;
  bool ends_in_cr = false;
  while (taken_ < held_ || refill()) {
    const char* start = chunk_.data() + taken_;
    const size_t waiting = held_ - taken_;
    const auto* line_end = static_cast<const char*>(std::memchr(start, '\n', waiting));
    const size_t length = line_end != nullptr ? static_cast<size_t>(line_end - start) : waiting;
    const size_t copied = std::min(length, room - kept);
    if (copied > 0) std::memcpy(buf + kept, start, copied);
    kept += copied;
    line_length += length;
    if (length > 0) ends_in_cr = start[length - 1] == '\r';
    taken_ += line_end != nullptr ? length + 1 : length;
    if (line_end != nullptr) {
      // A CR just before the LF is part of the line end, as lines end on a PC; any other CR
      // is a character of the line. Only a kept CR has to be taken back.
      if (ends_in_cr && kept == line_length) --kept;
      break;
    }
  }
  if (size > 0) buf[kept] = '\0';
}

bool StdinBuffer::refill() {
  if (ended_) return false;
  const ssize_t got = term::read_some(fd_, chunk_.data(), chunk_.size());
  if (got <= 0) {
    ended_ = true;
    return false;
  }
  taken_ = 0;
  held_ = static_cast<size_t>(got);
  return true;
}

void StdinBuffer::discard() {
  std::lock_guard lock(mutex_);
  taken_ = held_;
}

namespace {
slots::Installed<StdinBuffer, STDIN_FILENO> installed_buffer;
}  // namespace

StdinBuffer& stdin_buffer() { return installed_buffer.get(); }

StdinBuffer* install_stdin_buffer(StdinBuffer* buffer) { return installed_buffer.install(buffer); }

}  // namespace host::input
