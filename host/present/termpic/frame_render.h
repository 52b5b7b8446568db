// Draws the 640 x 480 RGB frame with chafa into a box of terminal cells.
#pragma once
#include <chafa.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "input/key_parser.h"
#include "present/termpic/frame_fit.h"
#include "present/termpic/picture_form.h"
#include "present/termpic/sixel_image.h"
#include "present/termpic/symbol_cells.h"

namespace host::termpic {

class FrameRenderer {
 public:
  // The form must outlive the renderer. Sixels are kept within `sixel_limit`.
  FrameRenderer(const PictureForm& form, const PictureBox& box,
                input::SixelLimit sixel_limit = {SIXEL_LIMIT_WIDTH, SIXEL_LIMIT_HEIGHT});
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // The terminal output for one frame (SCREEN_WIDTH x SCREEN_HEIGHT x 3 bytes). As symbols:
  // one string per row of cells, each setting its own attributes and resetting them at its
  // end, so that any row can be written alone. As an image: one string, the whole image
  // (kitty_image's, or sixel_image's of the box's pixels within the sixel limit).
  std::vector<std::string> render(const uint8_t* rgb);

 private:
  const PictureForm& form_;
  PictureBox box_;
  input::SixelLimit sixel_limit_;
  // For symbols; kitty images and sixels are made from the frame itself.
  std::unique_ptr<SymbolCells> symbols_;
};

}  // namespace host::termpic
