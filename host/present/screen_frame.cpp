// The screen's frame: drawn from the text screen or the adapter, and the part that changed.
#include "present/screen_frame.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "present/text_frame.h"

namespace host::present {
namespace {

// Turns the text screen or the adapter's picture into colour indices and reports which rectangle
// to redraw. An update compares the source's version with the one last taken; if it moved, the new
// frame is drawn into a second buffer, compared with the current one and swapped in. A cursor
// blink alone skips that and repaints one cell in place. Both modes share the buffers, palette and
// version, so a change of mode takes a new frame even when the versions match.
constexpr size_t FRAME_PIXELS = static_cast<size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT;
constexpr std::chrono::milliseconds BLINK_HALF_PERIOD{CURSOR_BLINK_HALF_PERIOD_MS};

// Whether the cursor is drawn at all: shown, and on a cell of the frame.
bool cursor_in_frame(const text::ScreenSnapshot& screen) {
  return screen.shape.attr != -1 && screen.cursor_row >= 0 && screen.cursor_col >= 0 &&
         screen.cursor_row < std::min(screen.rows, TEXT_FRAME_ROWS) &&
         screen.cursor_col < std::min(screen.cols, TEXT_FRAME_COLS);
}

}  // namespace

Area changed_area(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
  int top = -1, bottom = -1, left = SCREEN_WIDTH, right = -1;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    const uint8_t* was = before.data() + static_cast<size_t>(y) * SCREEN_WIDTH;
    const uint8_t* now = after.data() + static_cast<size_t>(y) * SCREEN_WIDTH;
    if (std::memcmp(was, now, SCREEN_WIDTH) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    // The rows are known to differ, so both scans stop inside the row without a bounds check.
    int first = 0, last = SCREEN_WIDTH - 1;
    while (was[first] == now[first]) ++first;
    while (was[last] == now[last]) --last;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (top < 0) return {};
  // Both ends are inclusive: columns 8 to 15 give a width of 8.
  return {left, top, right - left + 1, bottom - top + 1};
}

ScreenFrame::ScreenFrame(ScreenSource source, const text::TextFont& font)
    : source_(std::move(source)), font_(font), indices_(FRAME_PIXELS), drawn_(FRAME_PIXELS) {}

FrameUpdate ScreenFrame::update(bool graphics, Clock::time_point now) {
  return graphics ? update_picture() : update_text(now);
}

FrameUpdate ScreenFrame::update_text(Clock::time_point now) {
  const text::ScreenSnapshot screen = source_.text_screen();
  // Before the first update shown_graphics_ is empty, which also compares unequal to false, so the
  // first frame counts as changed.
  const bool changed = shown_graphics_ != false || screen.version != shown_version_;
  if (changed) blink_start_ = now;
  cursor_blinks_ = cursor_in_frame(screen);
  const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - blink_start_);
  const bool lit = cursor_lit_at(since.count());
  if (!changed && (!cursor_blinks_ || lit == shown_lit_)) return {};
  shown_lit_ = lit;
  if (!changed) {
    // Only the cursor's cell changes, in place.
    render_text_cell(screen, font_, lit, screen.cursor_row, screen.cursor_col, indices_.data());
    return {{screen.cursor_col * text::GLYPH_WIDTH,
             TEXT_FRAME_TOP + screen.cursor_row * text::GLYPH_HEIGHT, text::GLYPH_WIDTH,
             text::GLYPH_HEIGHT},
            false};
  }
  render_text_frame(screen, font_, lit, drawn_.data());
  shown_version_ = screen.version;
  return {take_drawn(Shown::text, text_palette()), true};
}

FrameUpdate ScreenFrame::update_picture() {
  cursor_blinks_ = false;
  // Read before the picture: a change that lands in between leaves the older version recorded, and
  // the next update draws again.
  const uint64_t version = source_.picture_version();
  if (shown_graphics_ == true && version == shown_version_) return {};
  ScreenPalette palette{};
  source_.picture(drawn_, palette);
  shown_version_ = version;
  return {take_drawn(Shown::picture, palette), true};
}

Area ScreenFrame::take_drawn(Shown shown, const ScreenPalette& palette) {
  // A new palette can recolour pixels whose indices stay equal, which comparing indices would
  // miss.
  const bool whole = !shown_graphics_ || palette != palette_;
  const Area changed = whole ? WHOLE_FRAME : changed_area(indices_, drawn_);
  shown_graphics_ = shown == Shown::picture;
  palette_ = palette;
  // Only after the comparison, which needs the old frame; its storage then serves the next
  // drawing.
  indices_.swap(drawn_);
  return changed;
}

std::optional<ScreenFrame::Clock::time_point> ScreenFrame::next_blink(Clock::time_point now) const {
  if (!cursor_blinks_) return std::nullopt;
  // The division drops the fraction, so adding one gives a boundary strictly after `now`: were the
  // half period 500 ms, both 1000 and 1200 ms after the start would give 1500.
  return blink_start_ + BLINK_HALF_PERIOD * ((now - blink_start_) / BLINK_HALF_PERIOD + 1);
}

}  // namespace host::present
