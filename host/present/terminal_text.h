// The session's text screen shown on the terminal, refreshed at a bounded rate.
#pragma once
#include <chrono>
#include <cstdint>

#include "present/text_painter.h"
#include "text/text_screen.h"

namespace host {

// Often enough that the spinner is seen to turn, seldom enough that its bytes stay few.
constexpr std::chrono::milliseconds TEXT_REFRESH_INTERVAL{33};

class TerminalText {
 public:
  using Clock = std::chrono::steady_clock;
  // utf8: the terminal takes UTF-8 (TextPainter).
  TerminalText(int fd, const TextScreen& screen, bool utf8 = true)
      : fd_(fd), screen_(screen), utf8_(utf8), painter_(utf8) {}

  // Shows what changed, if anything did and the last refresh is an interval old, or at
  // once with `at_once`. Nothing is shown before the program takes the screen.
  void refresh(bool at_once);
  // The terminal lost what it showed (a picture covered it): the next refresh draws the
  // whole screen again.
  void repaint_all();
  // Leaves the terminal as it was found: default colours, cursor shown, on a fresh line.
  void give_back();
  uint64_t bytes_sent() const { return bytes_sent_; }

 private:
  void send(const std::string& bytes);

  int fd_;
  const TextScreen& screen_;
  const bool utf8_;
  TextPainter painter_;
  bool painted_ = false;
  uint64_t shown_version_ = 0;
  Clock::time_point shown_at_;
  uint64_t bytes_sent_ = 0;
};

}  // namespace host
