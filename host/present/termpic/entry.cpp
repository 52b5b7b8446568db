// The terminal picture module's entry: the terminal's form found and the presenter made
// inside the module.
#include <optional>
#include <utility>

#include "present/termpic/termpic_presenter.h"

namespace {

// Maps the user's choice to a chafa pixel mode, detects the terminal's form with it and returns a
// new presenter built around the picture.
std::optional<ChafaPixelMode> insisted_pixels(host::PictureChoice choice) {
  switch (choice) {
    case host::PictureChoice::kitty: return CHAFA_PIXEL_MODE_KITTY;
    case host::PictureChoice::sixels: return CHAFA_PIXEL_MODE_SIXELS;
    case host::PictureChoice::symbols: return CHAFA_PIXEL_MODE_SYMBOLS;
    case host::PictureChoice::automatic: break;
  }
  // Empty means nothing is insisted on, which leaves the pixel form to detect_picture_form.
  return std::nullopt;
}

}  // namespace

host::present::GraphicsPresenter* maze_open_terminal_picture(host::PictureChoice choice, bool utf8,
                                                             host::termpic::PictureHooks* hooks,
                                                             char** envp) {
  const host::termpic::FormRequest request{insisted_pixels(choice), utf8};
  // The hooks are moved out of the caller's struct, which must not be used for calls afterwards.
  host::termpic::TerminalPicture picture(host::termpic::detect_picture_form(envp, request),
                                         std::move(*hooks));
  // Ownership passes to the caller as a raw pointer, which open_terminal_picture_presenter wraps
  // in a unique_ptr.
  return new host::termpic::TerminalPicturePresenter(std::move(picture));
}
