// The graphics screen drawn in the terminal on standard output, when no window can be opened.
#pragma once
#include <memory>
#include <mutex>

#include "present/interruptible_sleep.h"
#include "present/presenter.h"
#include "present/termpic/terminal_picture.h"

namespace host {

// The terminal picture presenter for standard output, in the form the environment's
// terminal declares. It refuses the graphics mode (can_show() is false) when standard
// output is not a terminal.
std::unique_ptr<GraphicsPresenter> open_terminal_picture_presenter();

}  // namespace host

namespace host::termpic {

class TerminalPicturePresenter final : public GraphicsPresenter {
 public:
  // terminal: the picture's output is a terminal.
  TerminalPicturePresenter(bool terminal, TerminalPicture picture);
  // Gives the main screen back if the picture is still shown (the program was ended).
  ~TerminalPicturePresenter() override;

  bool can_show() override { return terminal_; }
  bool seen_by_a_person() override { return terminal_; }
  // Any thread: the picture follows on the main thread's next pump(), which it wakes.
  void graphics_mode_changed(bool graphics) override;
  void pump(int timeout_ms) override;
  void wake() override { sleep_.wake(); }

  bool shown() const { return shown_; }

 private:
  void follow_mode();

  const bool terminal_;
  TerminalPicture picture_;
  InterruptibleSleep sleep_;
  std::mutex mutex_;
  bool wanted_ = false;  // under mutex_
  bool shown_ = false;
};

}  // namespace host::termpic
