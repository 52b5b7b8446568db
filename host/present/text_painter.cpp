// The bytes that bring a terminal from the text screen it shows to the screen as it is now.
#include "present/text_painter.h"

#include "term/terminal_screen.h"
#include "text/cp437.h"

namespace host::present {
namespace {

// Up to this many unchanged cells between two changes are written again, which is shorter
// than a cursor move over them.
constexpr int SHORT_GAP = 4;

// The PC's colour numbers (blue is 1, red 4) in the terminal's order (red is 1, blue 4).
constexpr int ANSI_COLOUR[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr uint8_t DEFAULT_ATTRIBUTE = 7;

bool blank(const text::Cell& cell) { return cell.ch == ' ' && cell.attr == DEFAULT_ATTRIBUTE; }

// A screen character in ASCII: itself, a blank for a control code as in UTF-8, else "?".
std::string_view ascii_form(uint8_t code) {
  if (code < 32 || code == 127) return " ";
  if (code > 127) return "?";
  return text::cp437_to_utf8(code);
}

}  // namespace

void TextPainter::move_to(int row, int col, std::string& out) {
  if (row == at_row_ && col == at_col_) return;
  out += term::cursor_to(row, col);
  at_row_ = row;
  at_col_ = col;
}

void TextPainter::use_attribute(uint8_t attr, std::string& out) {
  if (attr == attribute_) return;
  attribute_ = attr;
  if (attr == DEFAULT_ATTRIBUTE) {
    out += "\x1b[0m";
    return;
  }
  const int foreground = ANSI_COLOUR[attr & 7] + ((attr & 8) ? 90 : 30);
  const int background = ANSI_COLOUR[(attr >> 4) & 7] + 40;
  out += "\x1b[0;" + std::to_string(foreground) + ';' + std::to_string(background) + 'm';
}

void TextPainter::set_cursor_visible(bool visible, std::string& out) {
  if (cursor_visible_ == visible) return;
  cursor_visible_ = visible;
  out += visible ? "\x1b[?25h" : "\x1b[?25l";
}

void TextPainter::draw_row(const text::ScreenSnapshot& now, int row, std::string& out) {
  const int cols = now.cols;
  int col = 0;
  while (col < cols) {
    if (now.at(row, col) == shown_->at(row, col)) {
      ++col;
      continue;
    }
    bool rest_blank = true;
    for (int c = col; c < cols && rest_blank; ++c) rest_blank = blank(now.at(row, c));
    if (rest_blank) {
      move_to(row, col, out);
      use_attribute(DEFAULT_ATTRIBUTE, out);
      out += "\x1b[K";
      return;
    }
    // Write from the first change through the last one that follows within a short gap.
    int end = col + 1;
    for (int gap = 0, c = end; c < cols && gap <= SHORT_GAP; ++c) {
      if (now.at(row, c) == shown_->at(row, c)) {
        ++gap;
      } else {
        gap = 0;
        end = c + 1;
      }
    }
    move_to(row, col, out);
    for (int c = col; c < end; ++c) {
      const text::Cell& cell = now.at(row, c);
      use_attribute(cell.attr, out);
      out += utf8_ ? text::cp437_to_utf8(cell.ch) : ascii_form(cell.ch);
    }
    // A character in the last column leaves the terminal's cursor waiting to wrap.
    at_col_ = end < cols ? end : -1;
    col = end;
  }
}

std::string TextPainter::update(const text::ScreenSnapshot& now) {
  std::string out;
  const bool hidden = now.shape.attr == -1;
  if (hidden) set_cursor_visible(false, out);
  if (!shown_ || shown_->rows != now.rows || shown_->cols != now.cols) {
    out += "\x1b[0m\x1b[H\x1b[2J";
    attribute_ = DEFAULT_ATTRIBUTE;
    at_row_ = 0;
    at_col_ = 0;
    shown_.emplace();
    shown_->rows = now.rows;
    shown_->cols = now.cols;
    shown_->cells.assign(static_cast<size_t>(now.rows * now.cols), text::Cell{});
  }
  for (int row = 0; row < now.rows; ++row) draw_row(now, row, out);
  if (!hidden) {
    move_to(now.cursor_row, now.cursor_col, out);
    set_cursor_visible(true, out);
  }
  shown_->cells = now.cells;
  return out;
}

bool TextPainter::at_start_of_blank_line() const {
  if (!shown_) return true;  // nothing shown, nothing to cover
  if (at_row_ < 0 || at_col_ != 0) return false;
  for (int col = 0; col < shown_->cols; ++col)
    if (!blank(shown_->at(at_row_, col))) return false;
  return true;
}

std::string TextPainter::release() {
  std::string out;
  if (attribute_ != DEFAULT_ATTRIBUTE) out += "\x1b[0m";
  attribute_ = DEFAULT_ATTRIBUTE;
  if (!at_start_of_blank_line()) out += "\r\n";
  // The terminal is the user's again: where its cursor goes from here is not ours to know.
  at_row_ = at_col_ = -1;
  out += "\x1b[?25h";
  cursor_visible_ = true;
  return out;
}

}  // namespace host::present
