// The session's text screen model: teletype writing, scrolling, cursor position and shape.
#include "text/text_screen.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace host::text {
namespace {

// Each text screen of the process counts its versions in a range of its own, 2^40 changes
// long (years of a spinner's steps), so that no two screens ever show the same version.
constexpr int VERSION_RANGE_BITS = 40;
// Relaxed order is enough for this counter: only the distinct numbers matter, nothing else is
// published through it.
std::atomic<uint64_t> screens_made{0};

}  // namespace

// Inline here: every spinner step passes through it.
inline void TextScreen::changed() {
  // The caller holds lock_, and the listener runs under it, so it must not call the screen's
  // locking methods. It is emptied before the call and therefore runs once per on_next_change.
  ++version_;
  if (next_change_) std::exchange(next_change_, nullptr)();
}

// The third screen made starts from 2 * 2^40, and the reset here already counts as its first
// change.
TextScreen::TextScreen(int rows, int cols)
    : version_(screens_made.fetch_add(1, std::memory_order_relaxed) << VERSION_RANGE_BITS) {
  reset(rows, cols);
}

void TextScreen::reset(int rows, int cols) {
  std::lock_guard hold(lock_);
  // At least one cell is kept, so that the cursor at 0, 0 is on the screen. The version counts on
  // rather than starting again.
  rows_ = std::max(rows, 1);
  cols_ = std::max(cols, 1);
  cells_.assign(static_cast<size_t>(rows_ * cols_), Cell{});
  row_ = 0;
  col_ = 0;
  shape_ = CursorShape{};
  changed();
}

int TextScreen::rows() const {
  std::lock_guard hold(lock_);
  return rows_;
}

int TextScreen::cols() const {
  std::lock_guard hold(lock_);
  return cols_;
}

// The whole text is one change under one lock: no snapshot shows it half written.
void TextScreen::write(const char* text, size_t length) {
  std::lock_guard hold(lock_);
  for (size_t i = 0; i < length; ++i) put(static_cast<uint8_t>(text[i]));
  changed();
}

// For callers that hold lock_ and report the change themselves. Backspace moves without erasing
// and stops at the row's start; control codes other than these three are stored as characters.
void TextScreen::put(uint8_t ch) {
  switch (ch) {
    case '\n':
      col_ = 0;
      line_feed();
      return;
    case '\r': col_ = 0; return;
    case '\b':
      if (col_ > 0) --col_;
      return;
    default: break;
  }
  cell(row_, col_).ch = ch;
  // The wrap comes at once, not with the next character: written in column 79 of 80, a character
  // on the last row already scrolls the screen.
  if (++col_ == cols_) {
    col_ = 0;
    line_feed();
  }
}

void TextScreen::line_feed() {
  if (row_ + 1 < rows_) {
    ++row_;
    return;
  }
  // On 80 x 25, cells 80 to 1999 move to the front and the last 80 are blanked. Copying forward
  // suits the overlap, as the target lies before the source.
  std::copy(cells_.begin() + cols_, cells_.end(), cells_.begin());
  std::fill(cells_.end() - cols_, cells_.end(), Cell{});
}

void TextScreen::scroll_up(int top, int left, int bottom, int right, int lines, Cell fill) {
  std::lock_guard hold(lock_);
  top = std::max(top, 0);
  left = std::max(left, 0);
  bottom = std::min(bottom, rows_ - 1);
  right = std::min(right, cols_ - 1);
  if (top > bottom || left > right || lines == 0) return;
  const int height = bottom - top + 1;
  // A negative count, or one above the height, clears the whole area.
  if (lines < 0 || lines > height) lines = height;
  // From the top down, so each source row is read before it is overwritten. With rows 5 to 10 and
  // 2 lines, 5 to 8 take 7 to 10, and 9 and 10 take the fill.
  for (int row = top; row <= bottom; ++row) {
    const int source = row + lines;
    for (int col = left; col <= right; ++col)
      cell(row, col) = source <= bottom ? cell(source, col) : fill;
  }
  changed();
}

void TextScreen::set_cursor(int row, int col) {
  std::lock_guard hold(lock_);
  place_cursor(row, col);
  changed();
}

void TextScreen::put_at(int row, int col, uint8_t ch) {
  std::lock_guard hold(lock_);
  place_cursor(row, col);
  // A plain character short of the row's end, as every spinner step writes, is put here.
  if (ch != '\n' && ch != '\r' && ch != '\b' && col_ + 1 < cols_) {
    cell(row_, col_).ch = ch;
    ++col_;
  } else {
    put(ch);
  }
  changed();
}

void TextScreen::place_cursor(int row, int col) {
  // A position off the screen is ignored, not clamped: the cursor stays where it was.
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  row_ = row;
  col_ = col;
}

void TextScreen::cursor(int& row, int& col) const {
  std::lock_guard hold(lock_);
  row = row_;
  col = col_;
}

void TextScreen::set_shape(const CursorShape& shape) {
  std::lock_guard hold(lock_);
  shape_ = shape;
  changed();
}

CursorShape TextScreen::shape() const {
  std::lock_guard hold(lock_);
  return shape_;
}

// The caller keeps row and col within the screen; the index is not checked.
Cell TextScreen::at(int row, int col) const {
  std::lock_guard hold(lock_);
  return cells_[static_cast<size_t>(row * cols_ + col)];
}

// Copied under one lock, so the cells, cursor and version belong to the same moment.
ScreenSnapshot TextScreen::snapshot() const {
  std::lock_guard hold(lock_);
  return {rows_, cols_, cells_, row_, col_, shape_, version_};
}

void TextScreen::on_next_change(std::function<void()> listener) {
  std::lock_guard hold(lock_);
  // Replaces a listener still waiting; an empty one cancels it.
  next_change_ = std::move(listener);
}

uint64_t TextScreen::version() const {
  std::lock_guard hold(lock_);
  return version_;
}

}  // namespace host::text
