// The formats maze-print writes: the grid as text, and the drawings through cairo.
#include "print/write.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/arrays.h"
#include "base/sizes.h"
#include "maze/stages.h"
#include "print/drawing.h"
#include "print/png_runs.h"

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

// On paper the relief keeps the plan's margin, which printers need; a picture is all frame.
void draw_on_page(cairo_t* cr, const Drawing& drawing, PageSize page, bool solution) {
  if (!drawing.relief) return draw(cr, drawing, page.width, page.height, solution);
  const double margin = PAGE_MARGIN * std::min(page.width, page.height);
  cairo_save(cr);
  cairo_translate(cr, margin, margin);
  draw(cr, drawing, page.width - 2 * margin, page.height - 2 * margin, solution);
  cairo_restore(cr);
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

// A page is long runs of one colour, anti-aliased only at their edges (the plan's white, black
// and red; the relief's greys and red): written run by run, a plan takes a tenth of the time
// of a general encoder. In greys only, a third of the bytes, unless it has `colour` (the red
// of a solution).
bool encode_png(FILE* out, cairo_surface_t* surface, bool colour, std::string& why) {
  cairo_surface_flush(surface);
  const std::vector<uint8_t> png = png_of_runs(
      cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
      cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface), colour);
  const bool encoded = std::fwrite(png.data(), 1, png.size(), out) == png.size() &&
                       std::fflush(out) == 0 && std::ferror(out) == 0;
  if (!encoded) why = "cannot write it";
  return encoded;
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
  draw_on_page(cr, drawing, laid, drawing.solution);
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
  draw_on_page(cr, drawing, laid, drawing.solution && !answer_page);
  if (answer_page) {
    cairo_show_page(cr);
    draw_on_page(cr, drawing, laid, true);
  }
  const bool drawn = drawn_ok(cr, why);
  return finish(surface, why) && drawn;
}

bool write_png(FILE* out, const Drawing& drawing, int width, int height, std::string& why) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  draw(cr, drawing, width, height, drawing.solution);
  const bool written = drawn_ok(cr, why) && encode_png(out, surface, drawing.solution, why);
  return finish(surface, why) && written;
}

void release_drawing_caches() {
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace print
