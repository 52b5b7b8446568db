// The formats maze-print writes, each onto an open stream.
#pragma once
#include <cstdio>
#include <string>

#include "print/print_options.h"

namespace print {

// A page in PostScript points, portrait.
struct PageSize {
  double width, height;
};
PageSize page_size(Paper paper);

// What is written: the maze in the program's arrays (maze_grid, and with `relief` the sorted
// quads), under the seed's title.
struct Drawing {
  bool relief;
  bool solution;
  std::string title;
};

// maze_grid's 53 lines of 79 bytes; "S" kept only with `solution`, a blank otherwise.
bool write_text(FILE* out, bool solution);
// False, with the reason in `why`, when the stream refuses the bytes.
bool write_svg(FILE* out, const Drawing& drawing, PageSize page, std::string& why);
// A plan with its solution gets a second page: the same maze with the path.
bool write_pdf(FILE* out, const Drawing& drawing, PageSize page, std::string& why);
bool write_png(FILE* out, const Drawing& drawing, int width, int height, std::string& why);

// Gives back what cairo and fontconfig keep for the next drawing, so that a process that
// draws no more ends with nothing held (as leak checkers see it).
void release_drawing_caches();

}  // namespace print
