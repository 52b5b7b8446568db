// How this terminal can show a picture: chafa's description of it, its colours and its pixel form.
#pragma once
#include <chafa.h>

#include <memory>
#include <optional>

namespace host::termpic {

struct TermInfoRelease {
  void operator()(ChafaTermInfo* info) const { chafa_term_info_unref(info); }
};
using TermInfoPtr = std::unique_ptr<ChafaTermInfo, TermInfoRelease>;

struct PictureForm {
  TermInfoPtr term_info;  // every sequence the output may use, never missing one
  ChafaCanvasMode canvas_mode;
  ChafaPixelMode pixel_mode;
  bool ascii_symbols = false;  // symbols from ASCII only, for a locale without UTF-8
};

// What the user asks of the form.
struct FormRequest {
  std::optional<ChafaPixelMode> pixel_mode;  // insisted on, whatever the terminal declares
  bool utf8 = true;                          // the locale's characters are UTF-8
};

// Chooses the best form the terminal described by envp (NULL-ended "NAME=value" strings)
// declares, in the order chafa's own command-line tool tries them: kitty images, sixels,
// else symbols in true colour, 256 (240 usable), 16 colours or plain foreground and background.
// Inside tmux, images would not survive its redraws, so symbols are used there. A pixel
// form the request insists on is used as it is.
PictureForm detect_picture_form(char** envp, const FormRequest& request = {});

}  // namespace host::termpic
