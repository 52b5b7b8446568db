// The formats maze-print writes: the grid as text, and the drawings through cairo.
#include "print/write.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <string>
#include <utility>

#include "base/arrays.h"
#include "base/sizes.h"
#include "maze/stages.h"
#include "print/drawing.h"

namespace print {
namespace {

cairo_status_t write_bytes(void* closure, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<FILE*>(closure)) == length
             ? CAIRO_STATUS_SUCCESS
             : CAIRO_STATUS_WRITE_ERROR;
}

void draw(cairo_t* cr, const Drawing& drawing, double width, double height, bool solution) {
  if (drawing.relief) draw_relief(cr, width, height, solution);
  else draw_plan(cr, width, height, maze_grid, drawing.title, solution);
}

// The relief is as wide as the screen: its page lies on its side.
PageSize laid_out(const Drawing& drawing, PageSize page) {
  return drawing.relief ? PageSize{page.height, page.width} : page;
}

// Finishes the surface and says whether everything reached the stream.
bool finish(cairo_surface_t* surface, std::string& why) {
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status == CAIRO_STATUS_SUCCESS) return true;
  why = cairo_status_to_string(status);
  return false;
}

bool drawn_ok(cairo_t* cr, std::string& why) {
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status == CAIRO_STATUS_SUCCESS) return true;
  why = cairo_status_to_string(status);
  return false;
}

}  // namespace

PageSize page_size(Paper paper) {
  // A4 is 210 x 297 mm; letter 8.5 x 11 inches.
  constexpr double POINTS_PER_MM = 72 / 25.4;
  return paper == Paper::a4 ? PageSize{210 * POINTS_PER_MM, 297 * POINTS_PER_MM}
                            : PageSize{8.5 * 72, 11 * 72};
}

bool write_text(FILE* out, bool solution) {
  std::string text = maze_text(maze_grid, static_cast<int16_t>(MAZE_COLS - 1),
                               static_cast<int16_t>(MAZE_ROWS - 1));
  if (!solution)
    for (char& ch : text)
      if (ch == 'S') ch = ' ';
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

bool write_svg(FILE* out, const Drawing& drawing, PageSize page, std::string& why) {
  const PageSize laid = laid_out(drawing, page);
  cairo_surface_t* surface =
      cairo_svg_surface_create_for_stream(write_bytes, out, laid.width, laid.height);
  cairo_t* cr = cairo_create(surface);
  draw(cr, drawing, laid.width, laid.height, drawing.solution);
  const bool drawn = drawn_ok(cr, why);
  return finish(surface, why) && drawn;
}

bool write_pdf(FILE* out, const Drawing& drawing, PageSize page, std::string& why) {
  const PageSize laid = laid_out(drawing, page);
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(write_bytes, out, laid.width, laid.height);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, drawing.title.c_str());
  cairo_t* cr = cairo_create(surface);
  const bool answer_page = drawing.solution && !drawing.relief;
  draw(cr, drawing, laid.width, laid.height, drawing.solution && !answer_page);
  if (answer_page) {
    cairo_show_page(cr);
    draw(cr, drawing, laid.width, laid.height, true);
  }
  const bool drawn = drawn_ok(cr, why);
  return finish(surface, why) && drawn;
}

bool write_png(FILE* out, const Drawing& drawing, int width, int height, std::string& why) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  draw(cr, drawing, width, height, drawing.solution);
  bool written = drawn_ok(cr, why);
  if (written) {
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, write_bytes, out);
    written = status == CAIRO_STATUS_SUCCESS;
    if (!written) why = cairo_status_to_string(status);
  }
  return finish(surface, why) && written;
}

}  // namespace print
