// maze-print: the maze of a seed line, as the program makes it, written out to take away.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "present/output_file.h"
#include "print/print.h"
#include "print/write.h"

namespace {

// Reports a command line that cannot be carried out, on stderr so that standard output carries
// nothing but results, and hands main exit status 2; a failure to open or write the output gives 1
// instead.
int refuse(const std::string& why) {
  std::fprintf(stderr, "maze-print: %s (try 'maze-print --help')\n", why.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const print::ParsedPrintOptions parsed =
      print::parse_print_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) return refuse(parsed.error);
  const print::PrintOptions& options = parsed.options;
  if (options.help) {
    std::fputs(print::print_usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("maze-print %s\n", MAZE_VERSION);
    return 0;
  }
  const bool to_output = options.output == "-";
  // An explicit format wins even for "-"; without one, "-" means text, and only otherwise does the
  // file name decide, so the refusal below can only concern a name.
  const std::optional<print::Format> format = options.format ? options.format
                                              : to_output    ? print::Format::text
                                                          : print::format_of_name(options.output);
  if (!format) return refuse("cannot tell the format of '" + options.output + "': give --format");
  // Checked before the output is opened, so a refused combination leaves an existing file
  // untouched.
  if (const std::string why = print::contradiction(options, *format); !why.empty())
    return refuse(why);

  // The output as the screenshot's: written where a redirection would write, else replaced
  // whole once complete.
  host::present::OutputFile file;
  std::string why;
  const std::string where = to_output ? "to standard output" : options.output;
  const bool opened =
      to_output ? file.open_descriptor(STDOUT_FILENO, why) : file.open(options.output, why);
  // Short-circuits: after a failed open nothing is drawn and `why` keeps the reason.
  const bool written = opened && print::print_maze(options, *format, file.stream(), why);
  print::release_drawing_caches();
  // `!written` comes last so that finish still runs, and learns of the failure, when drawing
  // failed.
  if (!opened || !file.finish(written, why) || !written) {
    std::fprintf(stderr, "maze-print: cannot write %s: %s\n", where.c_str(), why.c_str());
    return 1;
  }
  return 0;
}
