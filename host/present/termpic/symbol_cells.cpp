// chafa's symbols for a frame drawn at the canvas's own size, each distinct cell chosen once.
#include "present/termpic/symbol_cells.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_set>

#include "present/presenter.h"

namespace host::termpic {
namespace {

// Scales the frame to the canvas's pixels, cuts it into one block per cell and looks each block's
// bytes up among the choices already made. Blocks not found are chosen together on a temporary
// canvas. The results go cell by cell onto one lasting canvas, which is then printed as a whole.
// What that canvas holds is remembered as pointers into the kept choices, so both must be
// forgotten together.
constexpr int CELL_PIXELS = 8;  // chafa's cells are 8 x 8 pixels
constexpr int BLOCK_ROW_BYTES = CELL_PIXELS * 3;
// Blocks seen before are kept up to this many times the canvas's cells; then forgotten.
constexpr size_t KEPT_CANVASES = 4;

}  // namespace

SymbolCells::SymbolCells(ChafaCanvasConfig* config) : config_(config) {
  chafa_canvas_config_ref(config_);
  chafa_canvas_config_get_geometry(config_, &cols_, &rows_);
  // The canvas that is printed holds the cells chosen elsewhere, but chafa prints only a
  // canvas it has drawn: it is drawn once, from one pixel, with the least work chafa can do.
  // With no symbols at all chafa looks for none: a map of spaces alone still had it sort
  // every cell's 64 pixels by each channel. The pixel is in chafa's own form (RGBA,
  // premultiplied), which it scales without converting each of the canvas's pixels.
  ChafaCanvasConfig* blank = chafa_canvas_config_copy(config_);
  ChafaSymbolMap* no_symbols = chafa_symbol_map_new();
  chafa_canvas_config_set_symbol_map(blank, no_symbols);
  chafa_symbol_map_unref(no_symbols);
  chafa_canvas_config_set_work_factor(blank, 0.0f);
  canvas_ = chafa_canvas_new(blank);
  chafa_canvas_config_unref(blank);
  const uint8_t black[4] = {0, 0, 0, 255};
  chafa_canvas_draw_all_pixels(canvas_, CHAFA_PIXEL_RGBA8_PREMULTIPLIED, black, 1, 1, 4);
  // Left as it comes: every print samples the whole frame into it before it is read.
  pixels_ = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(cols_) * CELL_PIXELS *
                                                      rows_ * CELL_PIXELS * 3);
  shown_.assign(static_cast<size_t>(cols_) * rows_, nullptr);
  for (int x = 0; x < cols_ * CELL_PIXELS; ++x)
    source_x_.push_back(x * vga::SCREEN_WIDTH / (cols_ * CELL_PIXELS));
}

SymbolCells::~SymbolCells() {
  chafa_canvas_unref(canvas_);
  chafa_canvas_config_unref(config_);
}

void SymbolCells::sample(const uint8_t* rgb) {
  const int width = cols_ * CELL_PIXELS, height = rows_ * CELL_PIXELS;
  uint8_t* out = pixels_.get();
  for (int y = 0; y < height; ++y) {
    const uint8_t* line =
        rgb + static_cast<size_t>(y * vga::SCREEN_HEIGHT / height) * vga::SCREEN_WIDTH * 3;
    for (int x = 0; x < width; ++x, out += 3) std::memcpy(out, line + source_x_[x] * 3, 3);
  }
}

std::string SymbolCells::block(int col, int row) const {
  std::string pixels(CELL_PIXELS * BLOCK_ROW_BYTES, '\0');
  const size_t stride = static_cast<size_t>(cols_) * BLOCK_ROW_BYTES;
  const uint8_t* from = pixels_.get() + row * CELL_PIXELS * stride + col * BLOCK_ROW_BYTES;
  for (int y = 0; y < CELL_PIXELS; ++y)
    std::memcpy(pixels.data() + y * BLOCK_ROW_BYTES, from + y * stride, BLOCK_ROW_BYTES);
  return pixels;
}

// chafa chooses for the blocks, side by side on a canvas of their own.
void SymbolCells::choose(const std::vector<std::string>& blocks) {
  // Rounded up: 81 blocks on 80 columns take (81 + 79) / 80 = 2 rows. Cells left over in the last
  // row stay black and are not read back. The list must not be empty, or the canvas would have no
  // rows; print() sees to that.
  const int rows = static_cast<int>((blocks.size() + cols_ - 1) / cols_);
  const size_t stride = static_cast<size_t>(cols_) * BLOCK_ROW_BYTES;
  std::vector<uint8_t> side_by_side(stride * rows * CELL_PIXELS, 0);
  for (size_t i = 0; i < blocks.size(); ++i) {
    uint8_t* to =
        side_by_side.data() + (i / cols_) * CELL_PIXELS * stride + (i % cols_) * BLOCK_ROW_BYTES;
    for (int y = 0; y < CELL_PIXELS; ++y)
      std::memcpy(to + y * stride, blocks[i].data() + y * BLOCK_ROW_BYTES, BLOCK_ROW_BYTES);
  }
  // Only the height differs from the real configuration, so symbols and colours are chosen by the
  // same settings.
  ChafaCanvasConfig* config = chafa_canvas_config_copy(config_);
  chafa_canvas_config_set_geometry(config, cols_, rows);
  ChafaCanvas* canvas = chafa_canvas_new(config);
  chafa_canvas_config_unref(config);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGB8, side_by_side.data(), cols_ * CELL_PIXELS,
                               rows * CELL_PIXELS, static_cast<int>(stride));
  for (size_t i = 0; i < blocks.size(); ++i) {
    const int col = static_cast<int>(i % cols_), row = static_cast<int>(i / cols_);
    Cell cell{chafa_canvas_get_char_at(canvas, col, row), 0, 0};
    // Raw colours are in the canvas mode's own form, so print() can set them on the other canvas
    // without conversion.
    chafa_canvas_get_raw_colors_at(canvas, col, row, &cell.fg, &cell.bg);
    chosen_.emplace(blocks[i], cell);
  }
  chafa_canvas_unref(canvas);
}

std::string SymbolCells::print(const uint8_t* rgb, ChafaTermInfo* term) {
  sample(rgb);
  // Checked before any lookup, so no cell of this frame is dropped while in use. At 80 x 24 the
  // limit is 7680 blocks, and one frame can add up to 1920 beyond it.
  if (chosen_.size() > KEPT_CANVASES * cols_ * rows_) {
    chosen_.clear();
    // The old pointers dangle now; a new cell at a reused address would otherwise pass for the one
    // shown and be skipped.
    std::fill(shown_.begin(), shown_.end(), nullptr);
  }
  std::vector<std::string> blocks;
  blocks.reserve(static_cast<size_t>(cols_) * rows_);
  for (int row = 0; row < rows_; ++row)
    for (int col = 0; col < cols_; ++col) blocks.push_back(block(col, row));

  std::vector<std::string> unseen;
  // Views into blocks, which must not change while this set is used. It lets a block repeated in
  // the frame, such as an even background, be chosen only once.
  std::unordered_set<std::string_view> listed;
  for (const std::string& pixels : blocks) {
    if (chosen_.count(pixels) == 0 && listed.insert(pixels).second) unseen.push_back(pixels);
  }
  if (!unseen.empty()) choose(unseen);
  for (size_t i = 0; i < blocks.size(); ++i) {
    const Cell* cell = &chosen_.at(blocks[i]);
    // Comparing addresses is enough because equal blocks share one entry. This needs entries of
    // chosen_ to stay in place as others are added.
    if (cell == shown_[i]) continue;
    const int col = static_cast<int>(i % cols_), row = static_cast<int>(i / cols_);
    chafa_canvas_set_char_at(canvas_, col, row, cell->symbol);
    chafa_canvas_set_raw_colors_at(canvas_, col, row, cell->fg, cell->bg);
    shown_[i] = cell;
  }
  GString* printed = chafa_canvas_print(canvas_, term);
  std::string text(printed->str, printed->len);
  g_string_free(printed, TRUE);
  return text;
}

}  // namespace host::termpic
