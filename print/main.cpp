// maze-print: the maze of a seed line, as the program makes it, written out to take away.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/program.h"
#include "input/line_input.h"
#include "present/output_file.h"
#include "print/print_options.h"
#include "print/write.h"
#include "text/cp437.h"
#include "text/session.h"

namespace {

constexpr int PLAN_WIDTH = 2480, PLAN_HEIGHT = 3508;  // A4 at 300 dpi
constexpr int RELIEF_WIDTH = 2560, RELIEF_HEIGHT = 1920;

int refuse(const std::string& why) {
  std::fprintf(stderr, "maze-print: %s (try 'maze-print --help')\n", why.c_str());
  return 2;
}

// The locale's paper, by the names that set it, strongest first.
print::Paper locale_paper() {
  for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return print::paper_of_locale(value);
  }
  return print::Paper::a4;
}

// The program's stages on a machine whose screen nobody sees: the dialogue and the spinner
// go to the text screen's model only, and the seed line is the given one or standard input's.
void quiet_machine(const std::optional<std::string>& seed) {
  host::set_console_output(host::ConsoleOutput::screen);
  host::take_screen();
  host::set_line_input(host::LineInput::stream, -1);
  if (seed) host::give_line(*seed);
}

bool write_format(print::Format format, FILE* out, const print::Drawing& drawing,
                  const print::PrintOptions& options, std::string& why) {
  switch (format) {
    case print::Format::text:
      if (print::write_text(out, options.solution)) return true;
      why = "cannot write it";
      return false;
    case print::Format::svg:
      return print::write_svg(out, drawing, print::page_size(options.paper.value_or(locale_paper())),
                              why);
    case print::Format::pdf:
      return print::write_pdf(out, drawing, print::page_size(options.paper.value_or(locale_paper())),
                              why);
    case print::Format::png:
      return print::write_png(out, drawing,
                              options.width.value_or(options.relief ? RELIEF_WIDTH : PLAN_WIDTH),
                              options.height.value_or(options.relief ? RELIEF_HEIGHT : PLAN_HEIGHT),
                              why);
  }
  return false;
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
  const std::optional<print::Format> format =
      options.format ? options.format
                     : to_output ? print::Format::text : print::format_of_name(options.output);
  if (!format) return refuse("cannot tell the format of '" + options.output + "': give --format");
  if (options.relief && *format == print::Format::text)
    return refuse("--relief is drawn in svg, pdf or png");
  if (options.width && *format != print::Format::png) return refuse("--size is a png's");
  if (options.paper && (*format == print::Format::text || *format == print::Format::png))
    return refuse("--paper is for svg and pdf");

  host::OutputFile file;
  std::string why;
  const std::string where = to_output ? "to standard output" : options.output;
  const bool opened = to_output ? file.open_descriptor(STDOUT_FILENO, why) : file.open(options.output, why);
  if (!opened) {
    std::fprintf(stderr, "maze-print: cannot write %s: %s\n", where.c_str(), why.c_str());
    return 1;
  }

  quiet_machine(options.seed);
  if (!alloc_program_workspace()) {
    file.finish(false, why);
    std::fprintf(stderr, "maze-print: not enough memory\n");
    return 1;
  }
  make_seeded_maze();
  if (options.relief) make_relief();
  const print::Drawing drawing{
      options.relief, options.solution,
      "Seed: " + host::printable_line(host::line_read().value_or(""), host::HighBytes::escaped)};
  const bool drawn = write_format(*format, file.stream(), drawing, options, why);
  free_program_workspace();
  if (!file.finish(drawn, why) || !drawn) {
    std::fprintf(stderr, "maze-print: cannot write %s: %s\n", where.c_str(), why.c_str());
    return 1;
  }
  return 0;
}
