// The host's command line: the display and the window, the seed line, scripted keys, emulated
// memory.
#include "options.h"

#include <charconv>
#include <string_view>

#include "text/cp437.h"

namespace host {
namespace {

// One row of a table that parse_name() searches: the word typed on the command line and the value
// it stands for.
template <typename Value>
struct Name {
  std::string_view name;
  Value value;
};

constexpr Name<Display> DISPLAYS[] = {{"auto", Display::automatic},
                                      {"window", Display::window},
                                      {"terminal", Display::terminal},
                                      {"none", Display::none}};
constexpr Name<PictureChoice> PICTURES[] = {{"auto", PictureChoice::automatic},
                                            {"kitty", PictureChoice::kitty},
                                            {"sixels", PictureChoice::sixels},
                                            {"symbols", PictureChoice::symbols}};

// The match is exact, capitals included: "Window" is refused where "window" is taken. When nothing
// matches, value keeps what it had.
template <typename Value, size_t N>
bool parse_name(std::string_view text, const Name<Value> (&names)[N], Value& value) {
  for (const Name<Value>& entry : names)
    if (text == entry.name) {
      value = entry.value;
      return true;
    }
  return false;
}

// The whole text must be the number. from_chars stops at the first character that doesn't fit, so
// for "12k" it ends at the k, short of the text's end, and the text is refused. A leading space or
// plus sign and a number too large for the type are refused too.
template <typename Number>
bool parse_number(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// Parsed into a plain size_t first, so that bytes stays unset when the text is wrong. A given 0 is
// stored, and remains distinct from the option not being given.
bool parse_bytes(std::string_view text, std::optional<size_t>& bytes) {
  size_t value = 0;
  if (!parse_number(text, value)) return false;
  bytes = value;
  return true;
}

// Beyond this the window would be wider than any screen made.
constexpr int LARGEST_SCALE = 16;

// An option that takes a value may be given once only: of two values one would be lost
// without a word, and which one was meant cannot be guessed.
struct KnownOption {
  std::string_view name;  // the long form, after "--"
  char short_name;        // the form after "-", or none
  bool takes_value;
  // Takes the value into the options; false when the value is wrong.
  bool (*take)(Options& options, std::string_view value);
};

// parse_options() keeps its flags by position in this table, and find_option() returns pointers
// into it. The options without a value return the result of their assignment, which is true, so
// they can't fail.
constexpr KnownOption OPTIONS[] = {
    {"help", 'h', false, [](Options& o, std::string_view) { return o.help = true; }},
    {"version", 'V', false, [](Options& o, std::string_view) { return o.version = true; }},
    {"display", 0, true,
     [](Options& o, std::string_view v) { return parse_name(v, DISPLAYS, o.display); }},
    {"picture", 0, true,
     [](Options& o, std::string_view v) { return parse_name(v, PICTURES, o.picture); }},
    {"seed", 0, true,
     [](Options& o, std::string_view v) {
       o.seed = std::string(v);
       return true;
     }},
    {"keys", 0, true,
     [](Options& o, std::string_view v) {
       // An empty value is accepted: "--keys=" sets an empty string, which is not the same as
       // leaving the option out.
       o.keys = std::string(v);
       return true;
     }},
    {"screenshot", 0, true,
     [](Options& o, std::string_view v) {
       // In Options an empty name means no screenshot, so an empty value is refused rather than
       // silently ignored.
       o.screenshot = std::string(v);
       return !v.empty();
     }},
    {"memory", 0, true, [](Options& o, std::string_view v) { return parse_bytes(v, o.memory); }},
    {"again", 0, false, [](Options& o, std::string_view) { return o.again = true; }},
    {"fullscreen", 0, false, [](Options& o, std::string_view) { return o.fullscreen = true; }},
    {"scale", 0, true,
     [](Options& o, std::string_view v) {
       // The range is tested only once the number has parsed. 0 is refused here because in Options
       // it stands for the largest scale that fits.
       return parse_number(v, o.scale) && o.scale >= 1 && o.scale <= LARGEST_SCALE;
     }},
    {"font", 0, true,
     [](Options& o, std::string_view v) {
       o.font = std::string(v);
       return !v.empty();
     }},
};

// Expects the argument without its "=value" part. Short forms must be exactly two characters, so
// "-hV" is not read as two options. A bare "--" leaves an empty name, which matches no entry.
const KnownOption* find_option(std::string_view arg) {
  for (const KnownOption& option : OPTIONS) {
    if (arg.size() == 2 && arg[0] == '-' && option.short_name != 0 && arg[1] == option.short_name)
      return &option;
    if (arg.substr(0, 2) == "--" && arg.substr(2) == option.name) return &option;
  }
  return nullptr;
}

}  // namespace

// Stops at the first mistake, with the options before it already stored, so a caller must look at
// error before using options.
ParsedOptions parse_options(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  bool given[std::size(OPTIONS)] = {};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Only a long option is split, and at its first equals sign: "--seed=a=b" gives the name
    // "--seed" and the value "a=b". With no equals sign, npos makes the name the whole argument.
    const size_t equals = arg.substr(0, 2) == "--" ? arg.find('=') : std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    const KnownOption* option = find_option(name);
    if (option == nullptr) {
      // What was typed is shown with its control characters escaped, never sent raw.
      const std::string typed = text::printable_line(arg, text::HighBytes::escaped);
      parsed.error = arg.substr(0, 1) == "-" ? "unknown option '" + typed + "'"
                                             : "unexpected argument '" + typed + "'";
      return parsed;
    }
    // The name used in messages: the short form if that was typed, otherwise the long one from the
    // table. A long form is never two characters long, so the size tells them apart.
    const std::string shown = option->short_name != 0 && name.size() == 2
                                  ? std::string(name)
                                  : "--" + std::string(option->name);
    std::string_view value;
    if (equals != std::string_view::npos) {
      // Tests for the equals sign, not for an empty value, so "--help=" is refused as well.
      if (!option->takes_value) {
        parsed.error = "option '" + shown + "' takes no value";
        return parsed;
      }
      value = arg.substr(equals + 1);
    } else if (option->takes_value) {
      if (i + 1 == args.size()) {
        parsed.error = "option '" + shown + "' needs a value";
        return parsed;
      }
      // The next argument is taken whatever it looks like: "--seed --again" makes "--again" the
      // seed line. Moving i on keeps it from being read as an option afterwards.
      value = args[++i];
    }
    // The option points into OPTIONS, so the subtraction gives its index there, and with it its
    // flag.
    bool& seen = given[option - OPTIONS];
    // Options without a value may be repeated, since a second one changes nothing.
    if (option->takes_value && seen) {
      parsed.error = "option '" + shown + "' given twice";
      return parsed;
    }
    seen = true;
    if (!option->take(parsed.options, value)) {
      parsed.error = "bad value '" + text::printable_line(value, text::HighBytes::escaped) +
                     "' for '" + shown + "'";
      return parsed;
    }
  }
  // Checked after the loop, so that the order of the two options doesn't matter. The test is
  // whether keys were given at all, so an empty "--keys=" counts too.
  if (parsed.options.again && parsed.options.keys)
    parsed.error = "option '--again' with '--keys': the next run would have no keys";
  return parsed;
}

// The text is written by hand, apart from the OPTIONS table: an option added or renamed there must
// be changed here and in short_usage() too. The scale's upper limit of 16 likewise repeats
// LARGEST_SCALE.
std::string usage() {
  return "Usage: maze [OPTION]...\n"
         "Asks for a seed line, builds a hexagonal maze from it and shows it in relief.\n"
         "Press S at the picture to see the solution; the next key ends the program.\n"
         "\n"
         "  --display=MODE     where the graphics screen is shown: auto (the default),\n"
         "                     window, terminal or none\n"
         "  --picture=FORM     the terminal picture's form: auto (the default), kitty,\n"
         "                     sixels or symbols\n"
         "  --seed=LINE        answer the seed prompt with LINE, as if it were typed\n"
         "  --keys=KEYS        type KEYS on the keyboard, one per key read, in order;\n"
         "                     after the last one a key read finds no keyboard\n"
         "  --screenshot=FILE  save the graphics screen as a PNG picture in FILE\n"
         "                     when the program leaves it; - is standard output\n"
         "  --memory=BYTES     give the program a machine with only BYTES of memory\n"
         "                     (0: no limit; it needs 2900361 to start and\n"
         "                     3053961 for the picture)\n"
         "  --again            when the program ends, run it again on the same screen,\n"
         "                     as a new run with a fresh machine, until the window is\n"
         "                     closed or the program is interrupted; the keys must be\n"
         "                     typed (not with --keys or a seed line piped in)\n"
         "  --fullscreen       start the window on the whole screen (F11 or Alt+Enter\n"
         "                     toggles it)\n"
         "  --scale=N          make the window N times 640 x 480, N from 1 to 16\n"
         "                     (default: the largest that fits the screen)\n"
         "  --font=FILE        draw the window's text with this 8 x 16 PC console font\n"
         "                     (PSF, may be gzip-compressed; default: console-data's)\n"
         "  -h, --help         show this help and exit\n"
         "  -V, --version      show the version and exit\n"
         "\n"
         "Every option that takes a value also takes it as the next argument (--seed abc),\n"
         "and may be given once only.\n"
         "\n"
         "Exit status: 0 after a normal run; 1 after a \"?\" message, or when the program's\n"
         "thread was refused, the screenshot could not be written, writing to standard\n"
         "output failed or the display went away; 2 for a wrong command line or a --scale\n"
         "the desktop has no room for; 128 + N when ended by signal N, and 129 when the\n"
         "window is closed before the picture.\n";
}

// main() prints this to standard error after the reason a command line was refused, and then exits
// with status 2.
std::string short_usage() {
  return "Usage: maze [--display=auto|window|terminal|none] [--picture=auto|kitty|sixels|symbols]\n"
         "            [--seed=LINE] [--keys=KEYS] [--screenshot=FILE] [--memory=BYTES]\n"
         "            [--again] [--fullscreen] [--scale=N] [--font=FILE] [-h|--help] "
         "[-V|--version]\n"
         "Try 'maze --help', or the manual page maze(6), for more.\n";
}

}  // namespace host
