// The terminal picture presenter wired to the emulated adapter and to standard output.
#include <unistd.h>

#include <cstdlib>

#include "present/termpic/termpic_presenter.h"
#include "term/fd_io.h"
#include "term/terminal_kind.h"
#include "vga/picture.h"

namespace host {
namespace {

std::optional<ChafaPixelMode> insisted_pixels(PictureChoice choice) {
  switch (choice) {
    case PictureChoice::kitty: return CHAFA_PIXEL_MODE_KITTY;
    case PictureChoice::sixels: return CHAFA_PIXEL_MODE_SIXELS;
    case PictureChoice::symbols: return CHAFA_PIXEL_MODE_SYMBOLS;
    case PictureChoice::automatic: break;
  }
  return std::nullopt;
}

std::string why_no_picture() {
  const std::string cannot = "cannot show the picture in the terminal: ";
  if (isatty(STDOUT_FILENO) != 1) return cannot + "standard output is not a terminal";
  const std::string plain = why_plain_terminal(std::getenv("TERM"));
  return plain.empty() ? "" : cannot + "the terminal shows plain text only (" + plain + ")";
}

}  // namespace

std::unique_ptr<GraphicsPresenter> open_terminal_picture_presenter(PictureChoice choice) {
  termpic::TerminalPicture::Hooks hooks{
      screen_version, render_screen_rgb, [] { return query_terminal_size(STDOUT_FILENO); },
      [](const std::string& bytes) { write_all(STDOUT_FILENO, bytes); }};
  const termpic::FormRequest request{insisted_pixels(choice), locale_is_utf8()};
  termpic::TerminalPicture picture(termpic::detect_picture_form(environ, request),
                                   std::move(hooks));
  return std::make_unique<termpic::TerminalPicturePresenter>(why_no_picture(), std::move(picture));
}

}  // namespace host
