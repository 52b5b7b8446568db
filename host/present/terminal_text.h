// The session's text screen shown on the terminal, refreshed at a bounded rate.
#pragma once
#include <chrono>
#include <cstdint>
#include <optional>

#include "present/text_painter.h"
#include "text/text_screen.h"

namespace host::present {

// Often enough that the spinner is seen to turn, seldom enough that its bytes stay few.
constexpr std::chrono::milliseconds TEXT_REFRESH_INTERVAL{33};
// A change that comes after a pause is shown this long after it was seen, together with
// the rest of the program's output that follows it at once.
constexpr std::chrono::milliseconds TEXT_GATHER{2};

// A refresh shows a change once it is due (the refresh interval and the gathering), or at once.
enum class TextRefresh { when_due, at_once };

class TerminalText {
 public:
  using Clock = std::chrono::steady_clock;
  // utf8: the terminal takes UTF-8 (TextPainter).
  TerminalText(int fd, const text::TextScreen& screen, bool utf8 = true)
      : fd_(fd), screen_(&screen), utf8_(utf8), painter_(utf8) {}

  // From now on shows `screen` (a new machine's) in place of the one before: a refresh
  // draws what differs from what the terminal shows.
  void follow(const text::TextScreen& screen) { screen_ = &screen; }

  // Shows what changed, if anything did, once the last refresh not asked for at once is an
  // interval old and the change has been gathered for a while; or at once. Nothing is shown
  // before the program takes the screen. `now` is the steady clock's time.
  void refresh(Clock::time_point now, TextRefresh when);
  // How long after `now` a refresh will show a change it has seen; nothing when none waits.
  std::optional<std::chrono::milliseconds> due(Clock::time_point now) const;
  // The terminal lost what it showed (a picture covered it): the next refresh draws the
  // whole screen again.
  void repaint_all();
  // Leaves the terminal as it was found: default colours, cursor shown, on a fresh line.
  void give_back();
  uint64_t bytes_sent() const { return bytes_sent_; }

 private:
  void send(const std::string& bytes);
  Clock::time_point show_at() const;

  int fd_;
  const text::TextScreen* screen_;
  const bool utf8_;
  TextPainter painter_;
  bool painted_ = false;
  uint64_t shown_version_ = 0;
  Clock::time_point shown_at_;
  std::optional<Clock::time_point> seen_at_;  // a change seen but not shown
  uint64_t bytes_sent_ = 0;
};

}  // namespace host::present
