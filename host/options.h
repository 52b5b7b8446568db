// The host's command line: the display and the window, the seed line, scripted keys, emulated
// memory.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace host {

enum class Display { automatic, window, terminal, none };
// The terminal picture's form: the best the terminal declares, or one insisted on.
enum class PictureChoice { automatic, kitty, sixels, symbols };

struct Options {
  Display display = Display::automatic;
  PictureChoice picture = PictureChoice::automatic;
  std::string screenshot;           // empty: no screenshot
  std::optional<std::string> seed;  // the seed line, typed in place of the user
  std::optional<std::string> keys;  // typed in place of the keyboard
  std::optional<size_t> memory;     // bytes the machine has for the program; 0: no limit
  bool again = false;               // another run on the same screen when one ends
  bool fullscreen = false;          // the window starts on the whole screen
  int scale = 0;                    // the window's whole factor; 0: the largest that fits
  std::string font;                 // the window's text font; empty: the console font package's
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // not empty: the command line is wrong, and why
};

// Each option is "--name=value" or "--name value"; --help and --version are also -h and -V.
// An option that takes a value may be given once only.
ParsedOptions parse_options(const std::vector<std::string>& args);
std::string usage();
// One line of the options, and where to read more.
std::string short_usage();

}  // namespace host
