// PNG screenshots through libpng, written whole or not at all.
#include "present/screenshot.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "vga/adapter.h"
#include "vga/picture.h"

namespace host {
namespace {

// libpng reports its errors by longjmp; the message is kept for the caller.
void png_failed(png_structp png, png_const_charp message) {
  auto* why = static_cast<std::string*>(png_get_error_ptr(png));
  *why = message;
  png_longjmp(png, 1);
}

void png_warned(png_structp, png_const_charp) {}

// Everything between setjmp and the end of libpng's work lives outside this frame, so the
// jump back skips no destructor.
bool encode(FILE* file, const uint8_t* indices, const png_color* colours, std::string* why) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, why, png_failed, png_warned);
  if (png == nullptr) {
    *why = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, SCREEN_WIDTH, SCREEN_HEIGHT, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours, 16);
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

// strerror_r, the GNU form that returns the text: strerror may share one buffer among all the
// threads of the process.
std::string system_error(const char* what) {
  char text[128];
  return std::string(what) + ": " + strerror_r(errno, text, sizeof text);
}

}  // namespace

bool write_screenshot(const std::string& path, const std::vector<uint8_t>& indices,
                      const ScreenPalette& palette, std::string& why) {
  png_color colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = {palette[i][0], palette[i][1], palette[i][2]};

  std::string temporary = path + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    why = system_error("cannot create a file beside it");
    return false;
  }
  // mkstemp makes the file private; a picture is as readable as any new file.
  const mode_t creation_mask = umask(0);
  umask(creation_mask);
  fchmod(fd, 0666 & ~creation_mask);
  FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    why = system_error("cannot open it");
    close(fd);
    unlink(temporary.c_str());
    return false;
  }
  bool written = encode(file, indices.data(), colours, &why);
  if (std::fflush(file) != 0 && written) {
    why = system_error("cannot write it");
    written = false;
  }
  if (std::fclose(file) != 0 && written) {
    why = system_error("cannot close it");
    written = false;
  }
  if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
    why = system_error("cannot rename it into place");
    written = false;
  }
  if (!written) unlink(temporary.c_str());
  return written;
}

void ScreenshotOnLeave::graphics_mode_changed(bool graphics) {
  if (presenter_ != nullptr) presenter_->graphics_mode_changed(graphics);
  if (graphics || path_.empty()) return;
  const vga::Adapter& adapter = vga::adapter();
  std::string why;
  if (!write_screenshot(path_, vga::index_picture(adapter), vga::shown_palette(adapter), why)) {
    std::fprintf(stderr, "maze: cannot write the screenshot %s: %s\n", path_.c_str(), why.c_str());
    failed_ = true;
  }
}

}  // namespace host
