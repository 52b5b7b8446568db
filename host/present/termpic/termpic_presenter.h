// The graphics screen drawn in the terminal on standard output, when no window can be opened.
#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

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
  void set_aside(bool aside) override;

  bool shown() const { return shown_; }

 private:
  void follow_mode();

  const bool terminal_;
  TerminalPicture picture_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool wanted_ = false;  // under mutex_
  bool aside_ = false;   // the process is stopped: the picture stays down whatever is wanted
  bool shown_ = false;
};

}  // namespace host::termpic
