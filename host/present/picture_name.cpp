// The name a saved picture takes: maze-SEED, the seed line as the screenshot shows it.
#include "present/picture_name.h"

#include "text/cp437.h"

namespace host::present {

namespace {

// A file's name takes 255 bytes on Linux's file systems: room for ".png" and a number.
constexpr size_t LONGEST_NAME = 240;

}  // namespace

std::string picture_name(const std::optional<std::string>& seed_line) {
  std::string name = "maze";
  if (!seed_line) return name;
  name += '-';
  const std::string shown = text::printable_line(*seed_line, text::HighBytes::escaped);
  for (size_t at = 0; at < shown.size(); ++at) {
    // An escape, \\ or \xHH, is kept whole or not at all.
    const size_t length = shown[at] != '\\' ? 1 : shown[at + 1] == '\\' ? 2 : 4;
    const std::string part = shown[at] == '/' ? "\\x2f" : shown.substr(at, length);
    if (name.size() + part.size() > LONGEST_NAME) break;
    name += part;
    at += length - 1;
  }
  return name;
}

}  // namespace host::present
