// The session's text screen shown on the terminal, refreshed at a bounded rate.
#include "present/terminal_text.h"

#include <algorithm>

#include "term/terminal_guard.h"
#include "text/machine_text.h"

namespace host::present {

// Turns changes of the screen's version into painter output and counts the bytes sent. A refresh
// first notes when it saw a change, and a later one paints it once show_at() has passed. The
// caller therefore has to keep calling refresh, with due() telling it how long it may wait.
void TerminalText::send(const std::string& bytes) {
  term::terminal_guard::send(fd_, bytes);
  bytes_sent_ += bytes.size();
}

void TerminalText::refresh(Clock::time_point now, TextRefresh when) {
  const bool at_once = when == TextRefresh::at_once;
  if (!text::screen_taken()) return;
  const uint64_t version = screen_->version();
  if (painted_ && version == shown_version_) return;
  if (painted_ && !at_once) {
    // Only the first sighting counts, so a steady stream of changes cannot push the deadline back.
    if (!seen_at_) seen_at_ = now;
    if (now < show_at()) return;
  }
  const text::ScreenSnapshot snapshot = screen_->snapshot();
  send(painter_.update(snapshot));
  painted_ = true;
  shown_version_ = snapshot.version;
  // What was asked for at once does not hold back the next change.
  if (!at_once) shown_at_ = now;
  seen_at_.reset();
}

TerminalText::Clock::time_point TerminalText::show_at() const {
  // With the last paced refresh at 80 ms and a change seen at 100 ms, the later of 102 and 113
  // wins: 113 ms.
  return std::max(*seen_at_ + TEXT_GATHER, shown_at_ + TEXT_REFRESH_INTERVAL);
}

std::optional<std::chrono::milliseconds> TerminalText::due(Clock::time_point now) const {
  if (!seen_at_) return std::nullopt;
  // Rounded up, so that sleeping this long does not end just before the deadline.
  return std::max(std::chrono::milliseconds(0),
                  std::chrono::ceil<std::chrono::milliseconds>(show_at() - now));
}

void TerminalText::repaint_all() {
  painter_ = TextPainter(utf8_);
  // Makes the next refresh skip both the version check and the wait.
  painted_ = false;
  seen_at_.reset();
}

void TerminalText::give_back() {
  if (painted_) send(painter_.release());
}

}  // namespace host::present
