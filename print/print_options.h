// maze-print's command line: the seed line, what to write, where, and at what size.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace print {

enum class Format { text, svg, pdf, png };
enum class Paper { a4, letter };

struct PrintOptions {
  std::optional<std::string> seed;   // the seed line, as if typed; else standard input's first
  std::optional<Format> format;      // else from the output's extension
  std::string output = "-";          // - is standard output
  bool solution = false;             // the path drawn too
  bool relief = false;               // the program's picture in place of the plan
  std::optional<Paper> paper;        // else from the locale
  std::optional<int> width, height;  // a picture's size in pixels
  bool help = false;
  bool version = false;
};

struct ParsedPrintOptions {
  PrintOptions options;
  std::string error;  // not empty: the command line is wrong, and why
};

// The largest side of a picture, in pixels.
constexpr int LARGEST_SIDE = 16384;

// "--name=value" or "--name value" (and "-o FILE"); a value may be given once only.
ParsedPrintOptions parse_print_options(const std::vector<std::string>& args);
// The format a file's name asks for, if its extension is one of the formats'.
std::optional<Format> format_of_name(const std::string& path);
// The paper of a locale's name (LC_PAPER's, LC_ALL's or LANG's): letter in the US and Canada.
Paper paper_of_locale(const std::string& locale);
std::string print_usage();

}  // namespace print
