// The session's text screen shown on the terminal, refreshed at a bounded rate.
#include "present/terminal_text.h"

#include "term/terminal_guard.h"
#include "text/session.h"

namespace host {

void TerminalText::send(const std::string& bytes) {
  terminal_guard::send(fd_, bytes);
  bytes_sent_ += bytes.size();
}

void TerminalText::refresh(bool at_once) {
  if (!screen_taken()) return;
  const Clock::time_point now = Clock::now();
  const uint64_t version = screen_.version();
  if (painted_ && version == shown_version_) return;
  if (painted_ && !at_once && now - shown_at_ < TEXT_REFRESH_INTERVAL) return;
  const ScreenSnapshot snapshot = screen_.snapshot();
  send(painter_.update(snapshot));
  painted_ = true;
  shown_version_ = snapshot.version;
  shown_at_ = now;
}

void TerminalText::repaint_all() {
  painter_ = TextPainter(utf8_);
  painted_ = false;
}

void TerminalText::give_back() {
  if (painted_) send(painter_.release());
}

}  // namespace host
