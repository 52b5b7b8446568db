// The standard-input buffer: bytes read from standard input and not yet taken by a line read.
#pragma once
#include <cstddef>
#include <mutex>
#include <string>

namespace host {

class StdinBuffer {
 public:
  explicit StdinBuffer(int fd) : fd_(fd) {}

  // Takes the next line (without its "\n") into buf: at most size - 1 bytes, NUL-ended; the
  // rest of a longer line is consumed. At the end of input the line is what is left, maybe
  // nothing.
  void read_line(char* buf, size_t size);
  // Drops whatever has been read and not yet taken.
  void discard();
  // Whether the input has ended: a line taken now has no line end.
  bool ended();

 private:
  int fd_;
  std::mutex mutex_;
  std::string pending_;
  bool ended_ = false;
};

StdinBuffer& stdin_buffer();

}  // namespace host
