// The presenter follows the graphics mode on pump() and gives the main screen back at the end.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "present/termpic/termpic_presenter.h"

namespace host::termpic {
namespace {

struct Output {
  std::string sent;
  uint64_t version = 1;
};

TerminalPicture picture_into(Output& out) {
  std::string term = "TERM=xterm";
  char* envp[] = {term.data(), nullptr};
  const auto terminal_size = [] { return host::term::TerminalSize{80, 24, 0, 0}; };
  return TerminalPicture(
      detect_picture_form(envp),
      {[&out] { return out.version; },
       [](uint8_t* rgb) { std::fill(rgb, rgb + host::present::FRAME_BYTES, 0); }, terminal_size,
       [&out](const std::string& bytes) { out.sent += bytes; }, [] { return true; },
       [](std::chrono::milliseconds) { return std::nullopt; }});
}

TEST(TerminalPicturePresenter, FollowsTheModeOnPump) {
  Output out;
  TerminalPicturePresenter presenter(picture_into(out));
  EXPECT_TRUE(presenter.can_show());
  presenter.pump(0);
  EXPECT_EQ(out.sent, "");

  // The program thread sets the mode; the picture appears on the main thread's pump.
  std::thread([&] { presenter.graphics_mode_changed(true); }).join();
  EXPECT_EQ(out.sent, "");
  presenter.pump(20);
  EXPECT_TRUE(presenter.shown());
  EXPECT_EQ(out.sent.rfind(ENTER_PICTURE, 0), 0u);

  out.sent.clear();
  presenter.graphics_mode_changed(false);
  presenter.pump(0);
  EXPECT_FALSE(presenter.shown());
  EXPECT_EQ(out.sent, LEAVE_PICTURE);
}

TEST(TerminalPicturePresenter, EndedInThePictureGivesTheMainScreenBack) {
  Output out;
  {
    TerminalPicturePresenter presenter(picture_into(out));
    presenter.graphics_mode_changed(true);
    presenter.pump(0);
    out.sent.clear();
  }
  EXPECT_EQ(out.sent, LEAVE_PICTURE);
}

}  // namespace
}  // namespace host::termpic
