// The reasons told on standard error, kept for a desktop's message box.
#include "present/failure_reasons.h"

#include <fcntl.h>
#include <unistd.h>

#include <mutex>

#include "term/fd_io.h"

namespace host::present {
namespace {

std::mutex guard;
std::vector<std::string> told;  // under guard

}  // namespace

void tell_reason(const std::string& reason) {
  std::lock_guard lock(guard);
  term::write_all(STDERR_FILENO, "maze: " + reason + "\n");
  told.push_back(reason);
}

std::vector<std::string> reasons_told() {
  std::lock_guard lock(guard);
  return told;
}

bool standard_error_unread() {
  if (isatty(STDERR_FILENO) == 1) return false;
  const int terminal = open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) return true;
  close(terminal);
  return false;
}

}  // namespace host::present
