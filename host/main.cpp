// The process entry: the host's command line, then the program on the emulated machine.
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "driver/program.h"
#include "options.h"
#include "present/failure_reasons.h"
#include "present/window/machine.h"
#include "run_host.h"
#include "term/fd_io.h"

namespace {

// What was printed to standard output reached it, or it says why not and the run fails.
int output_written() {
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
  std::fprintf(stderr, "maze: write error: %s\n", host::term::error_text(errno).c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (!host::term::open_standard_descriptors()) return 1;
  const host::ParsedOptions parsed =
      host::parse_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    host::present::tell_reason(parsed.error);
    std::fputs(host::short_usage().c_str(), stderr);
    host::show_reasons_on_desktop();
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(host::usage().c_str(), stdout);
    return output_written();
  }
  if (parsed.options.version) {
    std::printf("maze %s\n", MAZE_VERSION);
    return output_written();
  }
  const int status = host::run_host(parsed.options, run_program);
  // Launched from a desktop's menu, a person sees why the run failed only there.
  host::show_reasons_on_desktop();
  return status;
}
