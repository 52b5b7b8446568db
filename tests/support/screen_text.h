// Test helpers for the text screen: text written at the cursor or at a place, a row read back.
#pragma once
#include <string>

#include "text/text_screen.h"

namespace screen_text {

inline void write(host::text::TextScreen& screen, const std::string& text) {
  screen.write(text.data(), text.size());
}

inline void write_at(host::text::TextScreen& screen, int row, int col, const std::string& text) {
  screen.set_cursor(row, col);
  write(screen, text);
}

inline std::string row_text(const host::text::TextScreen& screen, int row) {
  std::string text;
  for (int col = 0; col < screen.cols(); ++col) text += static_cast<char>(screen.at(row, col).ch);
  return text;
}

}  // namespace screen_text
