// The standard-input buffer: bytes read from standard input and not yet taken by a line read.
#pragma once
#include <array>
#include <cstddef>
#include <mutex>

namespace host::input {

class StdinBuffer {
 public:
  explicit StdinBuffer(int fd) : fd_(fd) {}

  // Takes the next line (without its "\n" or "\r\n") into buf: at most size - 1 bytes,
  // NUL-ended; the rest of a longer line is consumed and forgotten, so that a line of any
  // length is read in one pass through a buffer of fixed size. At the end of input the line
  // is what is left, maybe nothing.
  void read_line(char* buf, size_t size);
  // Drops whatever has been read and not yet taken.
  void discard();

 private:
  // Reads more once everything read has been taken; false at the end of input.
  bool refill();

  int fd_;
  std::mutex mutex_;
  std::array<char, 4096> chunk_{};
  size_t taken_ = 0;  // chunk_[taken_, held_) is read and not yet taken
  size_t held_ = 0;
  bool ended_ = false;
};

// The machine's standard-input buffer: the one installed, else the process's own from the
// first use.
StdinBuffer& stdin_buffer();
// From now on stdin_buffer() is this one (a Machine's, which outlives the installation);
// null: the process's own again. Returns the one installed before.
StdinBuffer* install_stdin_buffer(StdinBuffer* buffer);

}  // namespace host::input
