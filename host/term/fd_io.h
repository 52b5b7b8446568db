// Whole writes, interrupted-call-safe reads, the standard descriptors kept valid, error texts.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace host::term {

// Writes all of `bytes`, retrying after interruptions; gives up on a real error. A failed
// write to standard output is remembered: the run then ends saying so.
void write_all(int fd, std::string_view bytes);
// One read, retried while interrupted by a signal.
ssize_t read_some(int fd, char* buf, size_t size);

// The error of the first write to standard output that failed, or 0.
int output_error();

// The system's text for an error number, safe on any thread (strerror may share one buffer
// among all of them).
std::string error_text(int error);
// What failed and why: `what`, ": " and the text of errno.
std::string system_error(const char* what);

// Descriptors 0, 1 and 2 that are not open are opened on the null device, before anything
// else can take their numbers (standard input would read a display's connection, a
// message land in a picture). False when that cannot be done.
bool open_standard_descriptors();
// Whether standard descriptor `fd` was found closed, and is now the null device.
bool standard_descriptor_was_closed(int fd);

}  // namespace host::term
