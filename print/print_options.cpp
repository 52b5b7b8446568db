// maze-print's command line.
#include "print/print_options.h"

#include <charconv>
#include <set>
#include <string_view>

namespace print {
namespace {

// Turns maze-print's argument strings into a PrintOptions, stopping at the first argument it
// cannot accept and leaving the reason in the result's error. Each argument is first reduced to
// its long name, then handled either as a switch, set through a pointer to member, or as an option
// with a value, which is checked and stored by take_value. Two further functions derive a format
// from a file name and a paper from a locale's name; the first shares the format table with
// --format.
constexpr std::pair<std::string_view, Format> FORMATS[] = {
    {"text", Format::text}, {"svg", Format::svg}, {"pdf", Format::pdf}, {"png", Format::png}};

std::optional<Format> format_named(std::string_view name) {
  for (const auto& [known, format] : FORMATS)
    if (name == known) return format;
  return std::nullopt;
}

// "WxH", each side 1 to LARGEST_SIDE.
bool parse_size(std::string_view text, PrintOptions& options) {
  // Splits at the first x, so "10x20x30" leaves "20x30" as the height, which fails below because
  // parsing stops before its end.
  const size_t by = text.find('x');
  if (by == std::string_view::npos) return false;
  const auto side = [](std::string_view digits, std::optional<int>& value) {
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops quietly at the first character that is no digit, so the end must be checked
    // too; a number too large for int comes back as an error.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
      return false;
    // from_chars accepts a minus sign, so "-5" gets as far as this check.
    if (number < 1 || number > LARGEST_SIDE) return false;
    value = number;
    return true;
  };
  return side(text.substr(0, by), options.width) && side(text.substr(by + 1), options.height);
}

// Takes an option's value; false when the value is wrong.
bool take_value(std::string_view name, std::string_view value, PrintOptions& options) {
  if (name == "seed") {
    options.seed = std::string(value);
    return true;
  }
  // An unknown name assigns an empty optional, which makes the result false.
  if (name == "format") return (options.format = format_named(value)).has_value();
  if (name == "output") {
    options.output = std::string(value);
    return !value.empty();
  }
  if (name == "paper") {
    if (value == "a4") options.paper = Paper::a4;
    if (value == "letter") options.paper = Paper::letter;
    // Tells a wrong value by paper still being empty, which holds because the caller refuses a
    // second --paper before coming here.
    return options.paper.has_value();
  }
  // Whatever name is left is taken as size, so a name added to VALUED needs its own branch above.
  return parse_size(value, options);
}

// The switch of that name, or none.
bool PrintOptions::*switch_named(std::string_view name) {
  return name == "solution"  ? &PrintOptions::solution
         : name == "relief"  ? &PrintOptions::relief
         : name == "help"    ? &PrintOptions::help
         : name == "version" ? &PrintOptions::version
                             : nullptr;
}

constexpr std::string_view VALUED[] = {"seed", "format", "output", "paper", "size"};

bool takes_value(std::string_view name) {
  for (const std::string_view known : VALUED)
    if (name == known) return true;
  return false;
}

// The long name of "-o", "-h", "-V" or "--name".
std::string_view long_name(std::string_view arg) {
  if (arg == "-o") return "output";
  if (arg == "-h") return "help";
  if (arg == "-V") return "version";
  if (arg.substr(0, 2) == "--") return arg.substr(2);
  // Empty means no known form: a plain word, a lone "-" or a joined "-oFILE". A bare "--" gives an
  // empty name as well.
  return {};
}

}  // namespace

ParsedPrintOptions parse_print_options(const std::vector<std::string>& args) {
  ParsedPrintOptions parsed;
  // Holds long names, so "-o" followed by "--output" counts as a repeat. The views point into args
  // or at literals, and both outlive the set.
  std::set<std::string_view> given;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Only the first = splits, so "--seed=a=b" has the value "a=b"; "-o=x" is not split and ends
    // as an unknown option.
    const size_t equals = arg.substr(0, 2) == "--" ? arg.find('=') : std::string_view::npos;
    const std::string_view name = long_name(arg.substr(0, equals));
    const std::string shown = "--" + std::string(name);
    if (name.empty()) {
      parsed.error = arg.substr(0, 1) == "-" ? "unknown option '" + std::string(arg) + "'"
                                             : "unexpected argument '" + std::string(arg) + "'";
      return parsed;
    }
    // Switches are not entered in `given`, so repeating one is harmless.
    if (!takes_value(name)) {
      bool PrintOptions::*const flag = switch_named(name);
      if (flag == nullptr) {
        parsed.error = "unknown option '" + std::string(arg) + "'";
        return parsed;
      }
      if (equals != std::string_view::npos) {
        parsed.error = "option '" + shown + "' takes no value";
        return parsed;
      }
      parsed.options.*flag = true;
      continue;
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 == args.size()) {
      parsed.error = "option '" + shown + "' needs a value";
      return parsed;
    } else {
      // The next argument is taken whatever it looks like: "--seed --relief" makes "--relief" the
      // seed line.
      value = args[++i];
    }
    if (!given.insert(name).second) {
      parsed.error = "option '" + shown + "' given twice";
      return parsed;
    }
    if (!take_value(name, value, parsed.options)) {
      parsed.error = "bad value '" + std::string(value) + "' for '" + shown + "'";
      return parsed;
    }
  }
  return parsed;
}

std::optional<Format> format_of_name(const std::string& path) {
  const size_t dot = path.rfind('.');
  const size_t slash = path.rfind('/');
  // A dot before the last slash belongs to a directory, as in "out.d/maze", and says nothing of
  // the format.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  std::string extension = path.substr(dot + 1);
  for (char& ch : extension)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  if (extension == "txt") return Format::text;
  return format_named(extension);
}

Paper paper_of_locale(const std::string& locale) {
  // language_TERRITORY.codeset@modifier
  const size_t underscore = locale.find('_');
  if (underscore == std::string::npos) return Paper::a4;
  // Two characters are enough: "en_US.UTF-8" gives "US". With nothing after the underscore this is
  // empty, and the paper is A4.
  const std::string territory = locale.substr(underscore + 1, 2);
  return territory == "US" || territory == "CA" ? Paper::letter : Paper::a4;
}

std::string print_usage() {
  // The default sizes are plain text here and repeat the PLAN_ and RELIEF_ constants of print.h,
  // so they must change together.
  return "Usage: maze-print [OPTION]...\n"
         "Writes the maze of a seed line, the same maze as maze shows, as a plan to solve\n"
         "with a pen, as the program's grid, or as its relief at print resolution.\n"
         "\n"
         "  --seed=LINE        the seed line, as if typed at maze's prompt (default: the\n"
         "                     first line of standard input)\n"
         "  --format=FORMAT    text, svg, pdf or png (default: from the output's\n"
         "                     extension; text for standard output)\n"
         "  -o, --output=FILE  write to FILE; - is standard output (the default)\n"
         "  --solution         draw the solution path in red (pdf: on a second page)\n"
         "  --relief           the relief as maze paints it, in place of the plan\n"
         "  --paper=PAPER      a4 or letter, for svg and pdf (default: from the locale)\n"
         "  --size=WxH         a png's size in pixels, each side 1 to 16384 (default:\n"
         "                     2480x3508 for a plan, 2560x1920 for the relief)\n"
         "  -h, --help         show this help and exit\n"
         "  -V, --version      show the version and exit\n"
         "\n"
         "Every option that takes a value also takes it as the next argument, and may be\n"
         "given once only.\n"
         "\n"
         "Exit status: 0 when the maze is written; 1 when it cannot be written; 2 for a\n"
         "wrong command line.\n";
}

}  // namespace print
