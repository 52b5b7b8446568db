// maze-print's run: the program's stages on a quiet machine, then the format asked for.
#pragma once
#include <cstdio>
#include <string>

#include "print/print_options.h"

namespace print {

// The default sizes of a png, in pixels: A4 at 300 dpi for a plan, four times the screen
// for the relief.
constexpr int PLAN_WIDTH = 2480, PLAN_HEIGHT = 3508;
constexpr int RELIEF_WIDTH = 2560, RELIEF_HEIGHT = 1920;

// What the command line asks for that it cannot give, or nothing: a --relief as text, a
// --size for anything but png, a --paper for text or png.
std::string contradiction(const PrintOptions& options, Format format);

// Makes the maze of the seed line (options.seed, else standard input's first line) as the
// program makes it, with no dialogue and no spinner on any screen, and writes `format` onto
// `out`. False, with the reason in `why`, when the workspace is refused or `out` fails.
bool print_maze(const PrintOptions& options, Format format, FILE* out, std::string& why);

}  // namespace print
