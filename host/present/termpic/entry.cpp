// The terminal picture module's entry: the terminal's form found and the presenter made
// inside the module.
#include <utility>

#include "present/termpic/termpic_presenter.h"

host::GraphicsPresenter* maze_open_terminal_picture(bool terminal,
                                                    host::termpic::PictureHooks* hooks,
                                                    char** envp) {
  host::termpic::TerminalPicture picture(host::termpic::detect_picture_form(envp),
                                         std::move(*hooks));
  return new host::termpic::TerminalPicturePresenter(terminal, std::move(picture));
}
