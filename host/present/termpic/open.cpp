// The terminal picture presenter wired to the emulated adapter and to standard output.
#include <unistd.h>

#include "present/termpic/termpic_presenter.h"
#include "term/fd_io.h"
#include "vga/picture.h"

namespace host {

std::unique_ptr<GraphicsPresenter> open_terminal_picture_presenter() {
  termpic::TerminalPicture::Hooks hooks{
      screen_version, render_screen_rgb, [] { return query_terminal_size(STDOUT_FILENO); },
      [](const std::string& bytes) { write_all(STDOUT_FILENO, bytes); }};
  termpic::TerminalPicture picture(termpic::detect_picture_form(environ), std::move(hooks));
  return std::make_unique<termpic::TerminalPicturePresenter>(isatty(STDOUT_FILENO) == 1,
                                                             std::move(picture));
}

}  // namespace host
