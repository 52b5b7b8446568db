// chafa's symbols for a frame drawn at the canvas's own size, each distinct cell chosen once.
#pragma once
#include <chafa.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace host::termpic {

// The frame is sampled to the canvas's own pixels (chafa gives every cell 8 x 8), so that a
// cell's symbol and colours follow from its own 64 pixels alone. chafa chooses them, the
// costly part, only for blocks it has not seen before; the canvas is then filled in from
// what it chose and printed. A picture of few colours has few distinct blocks: a frame that
// differs from the last in a few places, or not at all, costs little.
class SymbolCells {
 public:
  // Takes a reference to `config` (a symbols canvas of cols x rows cells).
  explicit SymbolCells(ChafaCanvasConfig* config);
  ~SymbolCells();
  SymbolCells(const SymbolCells&) = delete;
  SymbolCells& operator=(const SymbolCells&) = delete;

  // chafa's output for the SCREEN_WIDTH x SCREEN_HEIGHT RGB frame.
  std::string print(const uint8_t* rgb, ChafaTermInfo* term);

 private:
  struct Cell {
    gunichar symbol;
    gint fg, bg;  // chafa's raw colours
  };

  void sample(const uint8_t* rgb);
  std::string block(int col, int row) const;
  void choose(const std::vector<std::string>& blocks);

  ChafaCanvasConfig* config_;
  ChafaCanvas* canvas_;
  int cols_ = 0;
  int rows_ = 0;
  std::unique_ptr<uint8_t[]> pixels_;             // cols x 8 by rows x 8, RGB
  std::vector<int> source_x_;                     // the screen column each pixel column samples
  std::unordered_map<std::string, Cell> chosen_;  // by the 8 x 8 block's pixels
  std::vector<const Cell*> shown_;                // what the canvas holds; null: not yet set
};

}  // namespace host::termpic
