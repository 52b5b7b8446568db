// The host's command line: where the graphics screen is shown, scripted keys, emulated memory.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace host {

enum class Display { automatic, window, terminal, none };

struct Options {
  Display display = Display::automatic;
  std::string screenshot;           // empty: no screenshot
  std::optional<std::string> keys;  // typed in place of the keyboard
  std::optional<size_t> memory;     // bytes the machine has for the program
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // not empty: the command line is wrong, and why
};

ParsedOptions parse_options(const std::vector<std::string>& args);
std::string usage();
// One line of the options, and where to read more.
std::string short_usage();

}  // namespace host
