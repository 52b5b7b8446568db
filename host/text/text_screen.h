// The session's text screen: rows x columns of cells, the cursor and its shape.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "text/ticket_lock.h"

namespace host::text {

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 7;  // light grey on black
  bool operator==(const Cell&) const = default;
};

struct CursorShape {
  uint16_t start_line = 12;
  uint16_t end_line = 13;
  uint16_t width = 1;
  int16_t attr = 0;  // -1: hidden
  bool operator==(const CursorShape&) const = default;
};

// A copy of the whole screen at one moment, for whoever shows it.
struct ScreenSnapshot {
  int rows = 0;
  int cols = 0;
  std::vector<Cell> cells;  // row-major
  int cursor_row = 0;
  int cursor_col = 0;
  CursorShape shape;
  uint64_t version = 0;
  const Cell& at(int row, int col) const { return cells[static_cast<size_t>(row * cols + col)]; }
};

// Every operation is safe from any thread: the program writes while the host shows.
class TextScreen {
 public:
  TextScreen(int rows, int cols);

  // Starts again at the given size, blank, the cursor at the top left with its default shape.
  void reset(int rows, int cols);
  int rows() const;
  int cols() const;

  // Writes as a teletype does: "\n" ends the line, "\r" returns to its start, "\b" steps
  // back; a character in the last column moves the cursor to the next line, and a line end
  // on the last row scrolls the screen up by one.
  void write(const char* text, size_t length);

  // Scrolls the rectangle (inclusive corners, clipped to the screen) up by `lines`;
  // -1 or more lines than the rectangle has blanks all of it with `fill`.
  void scroll_up(int top, int left, int bottom, int right, int lines, Cell fill);

  void set_cursor(int row, int col);  // ignored outside the screen
  // set_cursor(row, col), then write of the one character `ch`, as one operation.
  void put_at(int row, int col, uint8_t ch);
  void cursor(int& row, int& col) const;
  void set_shape(const CursorShape& shape);
  CursorShape shape() const;

  Cell at(int row, int col) const;
  ScreenSnapshot snapshot() const;
  // Moves whenever anything visible may have changed. No two text screens of the process
  // ever show the same version, so that whoever follows one screen and then another (a
  // presenter across the machines of --again) sees the new one's first state as a change.
  uint64_t version() const;
  // `listener` is called once, at the next change, by the thread that makes it and under
  // the screen's lock (so it must not use the screen); a later call replaces it, and once
  // on_next_change(nullptr) has returned it is not called any more.
  void on_next_change(std::function<void()> listener);

 private:
  void place_cursor(int row, int col);
  void put(uint8_t ch);
  void line_feed();
  void changed();
  Cell& cell(int row, int col) { return cells_[static_cast<size_t>(row * cols_ + col)]; }

  mutable TicketLock lock_;
  int rows_;
  int cols_;
  std::vector<Cell> cells_;
  int row_ = 0;
  int col_ = 0;
  CursorShape shape_;
  uint64_t version_;
  std::function<void()> next_change_;
};

}  // namespace host::text
