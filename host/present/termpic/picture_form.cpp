// Picks the picture form from the terminal database, as chafa's command-line tool does.
#include "present/termpic/picture_form.h"

namespace host::termpic {
namespace {

bool have_all(const ChafaTermInfo* info, ChafaTermSeq fgbg, ChafaTermSeq fg, ChafaTermSeq bg) {
  return chafa_term_info_have_seq(info, fgbg) && chafa_term_info_have_seq(info, fg) &&
         chafa_term_info_have_seq(info, bg);
}

ChafaCanvasMode best_symbol_colours(const ChafaTermInfo* info) {
  if (have_all(info, CHAFA_TERM_SEQ_SET_COLOR_FGBG_DIRECT, CHAFA_TERM_SEQ_SET_COLOR_FG_DIRECT,
               CHAFA_TERM_SEQ_SET_COLOR_BG_DIRECT))
    return CHAFA_CANVAS_MODE_TRUECOLOR;
  // The 16 lowest of the 256 colours are the user's theme; only the other 240 are known.
  if (have_all(info, CHAFA_TERM_SEQ_SET_COLOR_FGBG_256, CHAFA_TERM_SEQ_SET_COLOR_FG_256,
               CHAFA_TERM_SEQ_SET_COLOR_BG_256))
    return CHAFA_CANVAS_MODE_INDEXED_240;
  if (have_all(info, CHAFA_TERM_SEQ_SET_COLOR_FGBG_16, CHAFA_TERM_SEQ_SET_COLOR_FG_16,
               CHAFA_TERM_SEQ_SET_COLOR_BG_16))
    return CHAFA_CANVAS_MODE_INDEXED_16;
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_INVERT_COLORS) &&
      chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_RESET_ATTRIBUTES))
    return CHAFA_CANVAS_MODE_FGBG_BGFG;
  return CHAFA_CANVAS_MODE_FGBG;
}

ChafaPixelMode best_pixels(const ChafaTermInfo* info) {
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1))
    return CHAFA_PIXEL_MODE_KITTY;
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS) &&
      chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_END_SIXELS))
    return CHAFA_PIXEL_MODE_SIXELS;
  return CHAFA_PIXEL_MODE_SYMBOLS;
}

}  // namespace

PictureForm detect_picture_form(char** envp, const FormRequest& request) {
  ChafaTermDb* db = chafa_term_db_get_default();
  PictureForm form{TermInfoPtr(chafa_term_db_detect(db, envp)), CHAFA_CANVAS_MODE_TRUECOLOR,
                   CHAFA_PIXEL_MODE_SYMBOLS, !request.utf8};
  if (request.pixel_mode) form.pixel_mode = *request.pixel_mode;
  else if (!g_environ_getenv(envp, "TMUX")) form.pixel_mode = best_pixels(form.term_info.get());
  if (form.pixel_mode == CHAFA_PIXEL_MODE_SYMBOLS)
    form.canvas_mode = best_symbol_colours(form.term_info.get());

  // A terminal entry may lack sequences the chosen form uses; the fallback fills them in.
  TermInfoPtr fallback(chafa_term_db_get_fallback_info(db));
  chafa_term_info_supplement(form.term_info.get(), fallback.get());
  return form;
}

}  // namespace host::termpic
