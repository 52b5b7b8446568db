// The host's command line: where the graphics screen is shown, scripted keys, emulated memory.
#include "options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace host {
namespace {

bool parse_display(std::string_view value, Display& display) {
  struct Name {
    std::string_view name;
    Display display;
  };
  constexpr Name NAMES[] = {{"auto", Display::automatic},
                            {"window", Display::window},
                            {"terminal", Display::terminal},
                            {"none", Display::none}};
  for (const Name& entry : NAMES)
    if (value == entry.name) {
      display = entry.display;
      return true;
    }
  return false;
}

bool parse_bytes(std::string_view value, size_t& bytes) {
  if (value.empty()) return false;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bytes);
  return error == std::errc{} && end == value.data() + value.size();
}

}  // namespace

ParsedOptions parse_options(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  std::vector<std::string_view> given;  // the options with values so far
  for (const std::string& arg : args) {
    const size_t equals = arg.find('=');
    const std::string_view name = std::string_view(arg).substr(0, equals);
    const bool has_value = equals != std::string::npos;
    const std::string_view value = has_value ? std::string_view(arg).substr(equals + 1) : "";
    // Two pictures or two key scripts cannot both be meant: which one counts is not guessed.
    if (has_value && std::find(given.begin(), given.end(), name) != given.end()) {
      parsed.error = "'" + std::string(name) + "' given twice";
      return parsed;
    }
    if (has_value) given.push_back(name);
    bool ok = true;
    if (name == "--help" && !has_value) {
      o.help = true;
    } else if (name == "--version" && !has_value) {
      o.version = true;
    } else if (name == "--display") {
      ok = has_value && parse_display(value, o.display);
    } else if (name == "--screenshot") {
      ok = has_value && !value.empty();
      o.screenshot = value;
    } else if (name == "--keys") {
      ok = has_value;
      o.keys = std::string(value);
    } else if (name == "--memory") {
      size_t bytes = 0;
      ok = has_value && parse_bytes(value, bytes);
      o.memory = bytes;
    } else {
      parsed.error = "unknown option '" + arg + "'";
      return parsed;
    }
    if (!ok) {
      parsed.error = "bad value in '" + arg + "'";
      return parsed;
    }
  }
  return parsed;
}

std::string usage() {
  return "Usage: maze [OPTION]...\n"
         "Asks for a seed line, builds a hexagonal maze from it and shows it in relief.\n"
         "\n"
         "  --display=MODE     where the graphics screen is shown: auto (the default),\n"
         "                     window, terminal or none\n"
         "  --screenshot=FILE  save the graphics screen as a picture in FILE\n"
         "  --keys=KEYS        type KEYS on the keyboard, one per key read, in order;\n"
         "                     after the last one a key read finds no keyboard\n"
         "  --memory=BYTES     give the program a machine with only BYTES of memory\n"
         "                     (the program needs about 2.9 MB)\n"
         "  --help             show this help and exit\n"
         "  --version          show the version and exit\n";
}

std::string short_usage() {
  return "Usage: maze [--display=auto|window|terminal|none] [--screenshot=FILE] [--keys=KEYS]\n"
         "            [--memory=BYTES] [--help] [--version]\n";
}

}  // namespace host
