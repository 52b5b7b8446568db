// What the terminal shows of the picture, and the bytes that turn it into the next frame.
#pragma once
#include <chafa.h>

#include <string>
#include <vector>

#include "present/termpic/frame_fit.h"

namespace host::termpic {

class PictureScreen {
 public:
  PictureScreen(ChafaPixelMode pixel_mode, const PictureBox& box);

  // The bytes that bring the terminal from the frame last given to this one (a renderer's
  // output for the same box): as symbols, only the rows that changed, each at its place; as
  // an image, the whole image in place of the old one when anything changed.
  std::string update(const std::vector<std::string>& frame);

 private:
  ChafaPixelMode pixel_mode_;
  PictureBox box_;
  std::vector<std::string> shown_;  // empty: nothing of the picture is on the terminal
};

// Removes every image a kitty terminal shows: images stay until deleted, and each frame
// sends a new one. Harmless to other terminals, which ignore the sequence.
constexpr const char* KITTY_DELETE_IMAGES = "\x1b_Ga=d,d=A,q=2\x1b\\";

}  // namespace host::termpic
