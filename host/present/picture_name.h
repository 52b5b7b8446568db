// The name a saved picture takes, the same in the window and the page: maze-SEED.
#pragma once
#include <optional>
#include <string>

namespace host::present {

// "maze-" and the seed line as the screenshot's Seed text shows it (its bytes from 128 up
// escaped), a slash as \x2f so that the name stays one file's; "maze" before any line was
// read. Without ".png", so that a number may be added where the name is taken.
std::string picture_name(const std::optional<std::string>& seed_line);

}  // namespace host::present
