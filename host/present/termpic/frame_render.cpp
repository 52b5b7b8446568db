// Sets chafa up with the command-line tool's defaults for the chosen form, and splits its output.
#include "present/termpic/frame_render.h"

#include "present/presenter.h"
#include "present/termpic/kitty_image.h"
#include "present/termpic/sixel_image.h"

namespace host::termpic {
namespace {

// Block and border symbols, or only ASCII's where the locale cannot show any other.
ChafaSymbolMap* picture_symbols(const PictureForm& form) {
  ChafaSymbolMap* map = chafa_symbol_map_new();
  chafa_symbol_map_add_by_tags(
      map, form.ascii_symbols
               ? CHAFA_SYMBOL_TAG_ASCII
               : static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_BORDER |
                                              CHAFA_SYMBOL_TAG_SPACE));
  chafa_symbol_map_remove_by_tags(map, CHAFA_SYMBOL_TAG_WIDE);
  // Only plain foreground and background cannot invert colours by a sequence; elsewhere
  // inverted symbols are redundant and slow the search.
  if (form.canvas_mode != CHAFA_CANVAS_MODE_FGBG)
    chafa_symbol_map_remove_by_tags(map, CHAFA_SYMBOL_TAG_INVERTED);
  return map;
}

ChafaCanvasConfig* canvas_config(const PictureForm& form, const PictureBox& box) {
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, box.cols, box.rows);
  chafa_canvas_config_set_cell_geometry(config, box.cell_width, box.cell_height);
  chafa_canvas_config_set_canvas_mode(config, form.canvas_mode);
  chafa_canvas_config_set_pixel_mode(config, form.pixel_mode);
  ChafaSymbolMap* symbols = picture_symbols(form);
  chafa_canvas_config_set_symbol_map(config, symbols);
  chafa_symbol_map_unref(symbols);
  chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  // A cell's symbol must follow from its own pixels alone (SymbolCells): no contrast
  // stretched over the whole picture, as chafa does for its fewer colours.
  chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
  chafa_canvas_config_set_work_factor(config, 0.5f);
  chafa_canvas_config_set_fg_color(config, 0xffffff);
  chafa_canvas_config_set_bg_color(config, 0x000000);
  // Plain foreground and background output stays free of any sequence it can do without.
  chafa_canvas_config_set_optimizations(config, form.canvas_mode == CHAFA_CANVAS_MODE_FGBG
                                                    ? CHAFA_OPTIMIZATION_NONE
                                                    : CHAFA_OPTIMIZATION_REUSE_ATTRIBUTES);
  return config;
}

}  // namespace

FrameRenderer::FrameRenderer(const PictureForm& form, const PictureBox& box,
                             input::SixelLimit sixel_limit)
    : form_(form), box_(box), sixel_limit_(sixel_limit) {
  // kitty is sent the screen's own pixels, which it scales itself, and sixels are the
  // screen's own colours: no canvas is needed.
  if (form.pixel_mode != CHAFA_PIXEL_MODE_SYMBOLS) return;
  // A frame takes milliseconds on one thread. chafa's worker pool would make the output
  // depend on the number of processors and adds hand-offs (futexes inside glib) that no
  // thread checker can follow.
  chafa_set_n_threads(1);
  ChafaCanvasConfig* config = canvas_config(form, box);
  symbols_ = std::make_unique<SymbolCells>(config);
  chafa_canvas_config_unref(config);
}

std::vector<std::string> FrameRenderer::render(const uint8_t* rgb) {
  if (form_.pixel_mode == CHAFA_PIXEL_MODE_KITTY) return {kitty_image(rgb, box_.cols, box_.rows)};
  if (form_.pixel_mode == CHAFA_PIXEL_MODE_SIXELS) {
    int width = box_.cols * box_.cell_width, height = box_.rows * box_.cell_height;
    fit_sixel_size(width, height, sixel_limit_.width, sixel_limit_.height);
    return {sixel_image(rgb, width, height)};
  }
  const std::string text = symbols_->print(rgb, form_.term_info.get());
  std::vector<std::string> rows;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    rows.push_back(text.substr(start, end - start));
  rows.push_back(text.substr(start));
  return rows;
}

}  // namespace host::termpic
