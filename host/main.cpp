// The process entry: the host's command line, then the program on the emulated machine.
#include <cstdio>
#include <string>
#include <vector>

#include "driver/program.h"
#include "options.h"
#include "run_host.h"

int main(int argc, char** argv) {
  const host::ParsedOptions parsed =
      host::parse_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "maze: %s\n%s", parsed.error.c_str(), host::short_usage().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(host::usage().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("maze %s\n", MAZE_VERSION);
    return 0;
  }
  return host::run_host(parsed.options, run_program);
}
