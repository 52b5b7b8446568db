// maze-print's run: the program's stages on a quiet machine, then the format asked for.
#include "print/print.h"

#include <cstdlib>

#include "driver/program.h"
#include "input/line_input.h"
#include "print/write.h"
#include "text/cp437.h"
#include "text/machine_text.h"

namespace print {
namespace {

// The locale's paper, by the names that set it, strongest first.
Paper locale_paper() {
  for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return paper_of_locale(value);
  }
  return Paper::a4;
}

// The program's stages on a machine whose screen nobody sees: the dialogue and the spinner
// reach the text screen's model only, and the seed line is the given one or standard input's,
// each taken as maze takes it.
void quiet_machine(const std::optional<std::string>& seed) {
  host::text::set_console_output(host::text::ConsoleOutput::screen);
  host::text::take_screen();
  host::input::set_line_input(host::input::LineInput::stream, -1);
  if (seed) host::input::give_line(*seed);
}

bool write_format(Format format, FILE* out, const Drawing& drawing, const PrintOptions& options,
                  std::string& why) {
  const PageSize page = page_size(options.paper.value_or(locale_paper()));
  switch (format) {
    case Format::text:
      if (write_text(out, options.solution)) return true;
      why = "cannot write it";
      return false;
    case Format::svg: return write_svg(out, drawing, page, why);
    case Format::pdf: return write_pdf(out, drawing, page, why);
    case Format::png:
      return write_png(out, drawing,
                       options.width.value_or(options.relief ? RELIEF_WIDTH : PLAN_WIDTH),
                       options.height.value_or(options.relief ? RELIEF_HEIGHT : PLAN_HEIGHT), why);
  }
  return false;
}

}  // namespace

std::string contradiction(const PrintOptions& options, Format format) {
  if (options.relief && format == Format::text) return "--relief is drawn in svg, pdf or png";
  if (options.width && format != Format::png) return "--size is for png";
  if (options.paper && (format == Format::text || format == Format::png))
    return "--paper is for svg and pdf";
  return {};
}

bool print_maze(const PrintOptions& options, Format format, FILE* out, std::string& why) {
  quiet_machine(options.seed);
  if (!alloc_program_workspace()) {
    why = "not enough memory";
    return false;
  }
  make_seeded_maze();
  if (options.relief) make_relief();
  const Drawing drawing{options.relief, options.solution,
                        "Seed: " + host::text::printable_line(host::input::line_read().value_or(""),
                                                              host::text::HighBytes::escaped)};
  const bool written = write_format(format, out, drawing, options, why);
  free_program_workspace();
  return written;
}

}  // namespace print
