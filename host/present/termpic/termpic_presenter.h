// The graphics screen drawn in the terminal on standard output, when no window can be opened.
#pragma once
#include <atomic>
#include <memory>

#include "present/presenter.h"
#include "present/pump_wait.h"
#include "present/termpic/terminal_picture.h"

namespace host::termpic {

class TerminalPicturePresenter final : public present::GraphicsPresenter {
 public:
  // The picture's output is a terminal: the host makes this presenter for no other.
  explicit TerminalPicturePresenter(TerminalPicture picture);
  // Gives the main screen back if the picture is still shown (the program was ended).
  ~TerminalPicturePresenter() override;

  bool can_show() override { return true; }
  bool seen_by_a_person() override { return true; }
  // Any thread: the picture follows on the main thread's next pump(), which it interrupts.
  void graphics_mode_changed(bool graphics) override;
  void pump(int timeout_ms) override;
  void set_aside() override;
  void resume() override;
  void interrupt() override { wait_.interrupt(); }

  bool shown() const { return shown_; }
  bool covers_terminal_text() const override { return shown_; }

 private:
  void follow_mode();

  TerminalPicture picture_;
  present::PumpWait wait_;
  std::atomic<bool> wanted_{false};
  bool aside_ = false;  // main thread: the process is stopped, the picture stays down
  bool shown_ = false;
};

}  // namespace host::termpic
