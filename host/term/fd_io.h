// Whole writes and interrupted-call-safe reads on file descriptors.
#pragma once
#include <cstddef>
#include <string_view>
#include <sys/types.h>

namespace host {

// Writes all of `bytes`, retrying after interruptions; gives up on a real error.
void write_all(int fd, std::string_view bytes);
// One read, retried while interrupted by a signal.
ssize_t read_some(int fd, char* buf, size_t size);

}  // namespace host
