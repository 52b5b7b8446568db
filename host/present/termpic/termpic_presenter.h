// The graphics screen drawn in the terminal on standard output, when no window can be opened.
#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "options.h"
#include "present/presenter.h"
#include "present/termpic/terminal_picture.h"

namespace host {

// The terminal picture presenter for standard output, in the form the environment's
// terminal declares or `choice` insists on. It refuses the graphics mode (can_show() is
// false) when standard output is not a terminal, or a terminal that takes no sequences.
std::unique_ptr<GraphicsPresenter> open_terminal_picture_presenter(PictureChoice choice);

}  // namespace host

namespace host::termpic {

class TerminalPicturePresenter final : public GraphicsPresenter {
 public:
  // refusal: why the picture's output cannot show it; empty when it can.
  TerminalPicturePresenter(std::string refusal, TerminalPicture picture);
  // Gives the main screen back if the picture is still shown (the program was ended).
  ~TerminalPicturePresenter() override;

  bool can_show() override { return refusal_.empty(); }
  bool seen_by_a_person() override { return refusal_.empty(); }
  std::string refusal() const override { return refusal_; }
  // Any thread: the picture follows on the main thread's next pump(), which it wakes.
  void graphics_mode_changed(bool graphics) override;
  void pump(int timeout_ms) override;

  bool shown() const { return shown_; }

 private:
  void follow_mode();

  const std::string refusal_;
  TerminalPicture picture_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool wanted_ = false;  // under mutex_
  bool shown_ = false;
};

}  // namespace host::termpic
