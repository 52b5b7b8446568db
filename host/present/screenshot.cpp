// PNG screenshots through libpng, with the seed line and the program's version as texts.
#include "present/screenshot.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <new>

#include "input/line_input.h"
#include "present/failure_reasons.h"
#include "present/output_file.h"
#include "term/fd_io.h"
#include "text/cp437.h"
#include "vga/adapter.h"
#include "vga/picture.h"

namespace host::present {
namespace {

// libpng's work on one file: its errors, and the system's reason when a write fails.
struct Encoding {
  FILE* file;
  std::string why;
};

// libpng reports its errors by longjmp; the first reason is kept for the caller.
void png_failed(png_structp png, png_const_charp message) {
  auto* encoding = static_cast<Encoding*>(png_get_error_ptr(png));
  if (encoding->why.empty()) encoding->why = message;
  png_longjmp(png, 1);
}

void png_warned(png_structp, png_const_charp) {}

void write_bytes(png_structp png, png_bytep bytes, size_t length) {
  auto* encoding = static_cast<Encoding*>(png_get_io_ptr(png));
  if (std::fwrite(bytes, 1, length, encoding->file) == length) return;
  encoding->why = term::system_error("cannot write it");
  png_error(png, "write failed");
}

void flush_bytes(png_structp png) {
  std::fflush(static_cast<Encoding*>(png_get_io_ptr(png))->file);
}

// Everything between setjmp and the end of libpng's work lives outside this frame, so the
// jump back skips no destructor.
bool encode(Encoding* encoding, const uint8_t* indices, const png_color* colours, png_text* texts,
            int text_count) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, encoding, png_failed, png_warned);
  if (png == nullptr) {
    encoding->why = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, encoding, write_bytes, flush_bytes);
  png_set_IHDR(png, info, SCREEN_WIDTH, SCREEN_HEIGHT, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours, 16);
  png_set_text(png, info, texts, text_count);
  // Each row against the one above it, and only runs looked for: the relief's rows repeat
  // their neighbours in long runs. A third of the default's time, files a quarter larger.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_strategy(png, Z_RLE);
  png_write_info(png, info);
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    png_write_row(png, indices + static_cast<size_t>(y) * SCREEN_WIDTH);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

png_text text_entry(const char* keyword, const std::string& text) {
  png_text entry{};
  entry.compression = PNG_TEXT_COMPRESSION_NONE;
  entry.key = const_cast<char*>(keyword);
  entry.text = const_cast<char*>(text.c_str());
  entry.text_length = text.size();
  return entry;
}

// Encodes into `file`, opened or not, and finishes it.
bool write_to(OutputFile& file, bool opened, const std::vector<uint8_t>& indices,
              const ScreenPalette& palette, const std::string& seed_line, std::string& why) {
  if (!opened) return false;
  png_color colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = {palette[i][0], palette[i][1], palette[i][2]};
  const std::string software = std::string("maze ") + MAZE_VERSION;
  const std::string seed = text::printable_line(seed_line, text::HighBytes::escaped);
  png_text texts[] = {text_entry("Software", software), text_entry("Seed", seed)};
  Encoding encoding{file.stream(), {}};
  const bool encoded = encode(&encoding, indices.data(), colours, texts, 2);
  if (!encoded) why = encoding.why;
  return file.finish(encoded, why) && encoded;
}

}  // namespace

bool write_screenshot(const std::string& path, const std::vector<uint8_t>& indices,
                      const ScreenPalette& palette, const std::string& seed_line,
                      std::string& why) {
  OutputFile file;
  const bool opened = file.open(path, why);
  return write_to(file, opened, indices, palette, seed_line, why);
}

bool write_screenshot(int fd, const std::vector<uint8_t>& indices, const ScreenPalette& palette,
                      const std::string& seed_line, std::string& why) {
  OutputFile file;
  const bool opened = file.open_descriptor(fd, why);
  return write_to(file, opened, indices, palette, seed_line, why);
}

void ScreenshotOnLeave::graphics_mode_changed(bool graphics) {
  if (presenter_ != nullptr) presenter_->graphics_mode_changed(graphics);
  if (graphics || path_.empty()) return;
  const vga::Adapter& adapter = vga::adapter();
  const std::string seed_line = input::line_read().value_or("");
  const bool to_output = path_ == "-";
  std::string why;
  bool written = false;
  try {
    const std::vector<uint8_t> indices = vga::index_picture(adapter);
    const ScreenPalette palette = vga::shown_palette(adapter);
    written = to_output ? write_screenshot(descriptor_, indices, palette, seed_line, why)
                        : write_screenshot(path_, indices, palette, seed_line, why);
  } catch (const std::bad_alloc&) {
    why = term::error_text(ENOMEM);
  }
  if (!written) {
    const std::string where =
        to_output ? "to standard output" : text::printable_line(path_, text::HighBytes::escaped);
    tell_reason("cannot write the screenshot " + where + ": " + why);
    failed_ = true;
  }
}

}  // namespace host::present
