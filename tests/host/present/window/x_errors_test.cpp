// X's errors for the window on a private X server: SDL's late requests about a window it has
// closed pass, any other error and the loss of the server end the run through the host.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "present/display_lost.h"
#include "present/window/window_presenter.h"
#include "present/window/x_errors.h"
#include "text/machine_text.h"

// Last: Xlib's macros (None, Bool, KeyPress) would clash with the names above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

using host::window::WindowPresenter;

// Xvfb on a display number of its own choosing, for as long as this lives.
class PrivateXServer {
 public:
  PrivateXServer() {
    int told[2];
    if (pipe(told) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // The server keeps nothing of this process open but where it tells its number, and
      // ends with the process however that ends (a death test's child ends abruptly).
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      const int keep = 3;
      dup2(told[1], keep);
      close_range(keep + 1, ~0U, 0);
      const std::string fd = std::to_string(keep);
      // No reset of the server when its last client goes: SDL looks at the display once
      // before it connects for good.
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "800x600x24",
             "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(told[1]);
    // The number comes as digits, then a line end, perhaps in two writes; the server fails
    // if the pipe is closed before it is done.
    std::string number;
    char byte;
    while (read(told[0], &byte, 1) == 1 && byte != '\n') number += byte;
    close(told[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~PrivateXServer() { stop(); }
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// A machine that shows a blank screen and hears nothing but a display's loss.
struct QuietMachine final : host::window::Machine {
  host::present::ScreenSource screen() override {
    return {[] {
              return host::text::TextScreen(host::text::DEFAULT_ROWS, host::text::DEFAULT_COLS)
                  .snapshot();
            },
            [] { return uint64_t{1}; },
            [](std::vector<uint8_t>& indices, host::present::ScreenPalette&) {
              indices.assign(
                  static_cast<size_t>(host::vga::SCREEN_WIDTH) * host::vga::SCREEN_HEIGHT, 0);
            }};
  }
  void keyboard_press(uint8_t, uint8_t) override {}
  void keyboard_window_open(bool) override {}
  void session_switch_away() override {}
  void session_give_back() override {}
  void display_lost(const std::string& why) override { host::present::display_lost(why); }
  void hang_up() override {}
  std::optional<std::string> seed_line() override { return std::nullopt; }
  std::string save_screen(const std::vector<uint8_t>&, const host::present::ScreenPalette&,
                          std::string& why) override {
    why = "no pictures folder here";
    return "";
  }
};

// Ends the process with a status the tests look for, saying why.
void end_with_reason(const std::string& why) {
  std::fprintf(stderr, "display lost: %s\n", why.c_str());
  std::fflush(stderr);
  _exit(3);
}

class XErrors : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start (scripts/setup --test)";
    // SDL finds the display only there. No thread of the test runs yet, and the session's
    // threads of earlier tests have ended, so nothing reads the environment meanwhile.
    setenv("DISPLAY", server.display().c_str(), 1);  // NOLINT(concurrency-mt-unsafe)
    ASSERT_TRUE(host::window::start_video("x11", [](const std::string& why) {
      host::present::display_lost(why);
    })) << SDL_GetError();
    presenter = std::make_unique<WindowPresenter>(machine, host::text::TextFont{},
                                                  host::window::WindowLook{}, "");
    host::present::set_display_lost_handler(end_with_reason);
  }
  void TearDown() override {
    presenter.reset();
    host::present::set_display_lost_handler(nullptr);
    unsetenv("DISPLAY");  // NOLINT(concurrency-mt-unsafe): the presenter's threads have ended
  }

  // The presenter's window, shown; its X window and SDL's connection.
  void show_window() {
    presenter->pump(0);
    ASSERT_NE(presenter->window(), nullptr);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_EQ(SDL_GetWindowWMInfo(presenter->window(), &info), SDL_TRUE) << SDL_GetError();
    x_display = info.info.x11.display;
    x_window = info.info.x11.window;
  }
  // Another window of SDL's, closed as the presenter closes its own; its X window.
  Window closed_window() {
    SDL_Window* other = SDL_CreateWindow("closing", 0, 0, 64, 64, 0);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (other == nullptr || SDL_GetWindowWMInfo(other, &info) != SDL_TRUE) return 0;
    host::window::window_closing(other);
    SDL_DestroyWindow(other);
    return info.info.x11.window;
  }
  // A request on SDL's connection that X refuses for `window`, as SDL's own late ones are.
  void send_event_to(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 32;
    XSendEvent(x_display, window, False, NoEventMask, &event);
    XSync(x_display, False);
  }

  PrivateXServer server;
  QuietMachine machine;
  std::unique_ptr<WindowPresenter> presenter;
  Display* x_display = nullptr;
  Window x_window = 0;
};

TEST_F(XErrors, AnErrorAboutAClosedWindowPassesAndTheWindowGoesOn) {
  show_window();
  const Window closed = closed_window();
  ASSERT_NE(closed, 0u) << SDL_GetError();
  send_event_to(closed);
  presenter->pump(0);
  EXPECT_NE(presenter->window(), nullptr);
}

TEST_F(XErrors, AnyOtherErrorEndsTheRunThroughTheHost) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  show_window();
  EXPECT_EXIT(send_event_to(x_window + 4096), testing::ExitedWithCode(3),
              "display lost: the X display refused a request \\(BadWindow");
}

TEST_F(XErrors, TheServerGoingAwayEndsTheRunThroughTheHost) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  show_window();
  EXPECT_EXIT(
      {
        server.stop();
        presenter->pump(100);
        presenter->pump(100);
      },
      testing::ExitedWithCode(3), "display lost: the connection to the X display was lost");
}

}  // namespace
