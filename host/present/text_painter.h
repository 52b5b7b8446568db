// The bytes that bring a terminal from the text screen it shows to the screen as it is now.
#pragma once
#include <optional>
#include <string>

#include "text/text_screen.h"

namespace host::present {

class TextPainter {
 public:
  // utf8: the terminal takes UTF-8; without it, only ASCII is sent and the PC's other
  // characters show as "?".
  explicit TextPainter(bool utf8 = true) : utf8_(utf8) {}

  // The first update clears the terminal and draws the whole screen; every later one sends
  // only the cells that changed, and the cursor's place and visibility when they changed.
  std::string update(const text::ScreenSnapshot& now);
  // Gives the terminal back: default colours and a visible cursor, at the start of a line
  // that shows nothing, so that what follows covers nothing of the screen. Where the cursor
  // is elsewhere, a fresh line is begun; the screen itself stays as it is.
  std::string release();

 private:
  bool at_start_of_blank_line() const;
  void draw_row(const text::ScreenSnapshot& now, int row, std::string& out);
  void move_to(int row, int col, std::string& out);
  void use_attribute(uint8_t attr, std::string& out);
  void set_cursor_visible(bool visible, std::string& out);

  bool utf8_;
  std::optional<text::ScreenSnapshot> shown_;
  int at_row_ = -1;  // where the terminal's cursor is, -1 when not known
  int at_col_ = -1;
  int attribute_ = -1;  // the colours in effect, -1 when not known
  std::optional<bool> cursor_visible_;
};

}  // namespace host::present
