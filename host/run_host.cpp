// The process around the program: the terminal, the keyboard, and the host's main-thread loop.
#include "run_host.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "input/keyboard.h"
#include "input/line_input.h"
#include "os/crt.h"
#include "os/graphics_mode.h"
#include "os/memory_control.h"
#include "os/session.h"
#include "present/display_lost.h"
#include "present/present_requests.h"
#include "present/presenter_choice.h"
#include "present/screenshot.h"
#include "present/terminal_text.h"
#include "present/termpic/termpic_presenter.h"
#include "term/ending_signals.h"
#include "term/job_control.h"
#include "term/terminal_guard.h"
#include "term/terminal_modes.h"
#include "term/terminal_screen.h"
#include "text/session.h"

namespace host {
namespace {

// How long the main thread waits for events before it looks at the screen again.
constexpr std::chrono::milliseconds HOST_TICK{10};

// What the program itself says when it cannot have the graphics mode; the host says it for
// the program when the display goes away under the picture.
constexpr const char* GRAPHICS_GONE = "? 640 x 480 x 16 VGA mode is not available\n";

// The screen is as large as the terminal that shows it.
void size_screen(bool on_terminal) {
  const TerminalSize size = on_terminal ? query_terminal_size(STDOUT_FILENO) : TerminalSize{};
  const bool known = size.rows > 0 && size.cols > 0;
  session_screen().reset(known ? size.rows : DEFAULT_ROWS, known ? size.cols : DEFAULT_COLS);
}

// Where the seed line and the keys come from. Keys typed at a terminal are read one by one
// whether or not our screen is on it, so that the same keys always give the same line;
// without our screen the terminal echoes the line itself.
void connect_input(TerminalModes& input_modes, bool screen_on_terminal) {
  if (!input_modes.is_terminal()) {
    set_line_input(LineInput::stream, -1);
    return;
  }
  keyboard().attach_terminal(STDIN_FILENO);
  set_line_input(LineInput::editor, screen_on_terminal ? -1 : STDIN_FILENO);
  input_modes.single_keys();
}

}  // namespace

int run_host(const Options& options, int (*program)()) {
  terminal_guard::install();
  catch_ending_signals();
  catch_job_signals();
  const bool on_terminal = isatty(STDOUT_FILENO) == 1;
  size_screen(on_terminal);
  set_console_output(on_terminal ? ConsoleOutput::screen : ConsoleOutput::plain);
  TerminalModes input_modes(STDIN_FILENO);
  connect_input(input_modes, on_terminal);
  if (options.keys) keyboard().set_script(*options.keys);
  if (options.memory) limit_memory(*options.memory);

  std::unique_ptr<GraphicsPresenter> presenter = choose_graphics_presenter(options.display);
  ScreenshotOnLeave shown(presenter.get(), options.screenshot);
  set_graphics_mode_observer(&shown);
  TerminalText text(STDOUT_FILENO, session_screen());
  // While the terminal shows the graphics screen, the text screen waits behind it; once the
  // picture is gone it is drawn again whole, whatever the terminal kept of it.
  const termpic::TerminalPicturePresenter* picture =
      dynamic_cast<const termpic::TerminalPicturePresenter*>(presenter.get());
  bool picture_shown = false;
  const auto text_shown = [&] {
    const bool shown = picture != nullptr && picture->shown();
    if (picture_shown && !shown) text.repaint_all();
    picture_shown = shown;
    return on_terminal && !shown;
  };
  // The terminal as found: the text screen's last state shown, then colours, cursor, modes.
  const auto give_back_terminal = [&] {
    if (text_shown()) text.refresh(true);
    text.give_back();
    input_modes.restore();
  };
  // The presenter gives back what it took of the terminal or the display first.
  const auto give_back = [&] {
    set_graphics_mode_observer(nullptr);
    presenter.reset();
    picture = nullptr;
    give_back_terminal();
  };
  // The display is gone: the presenter cannot be asked for anything more. A program still
  // in the graphics mode has lost it, and hears it as it would have at the mode's start.
  set_display_lost_handler([&](const std::string& why) {
    if (graphics_mode_on()) crt_print(GRAPHICS_GONE);
    give_back_terminal();
    std::fprintf(stderr, "maze: %s\n", why.c_str());
    _exit(1);
  });
  // Ctrl+Z: the terminal given back to the shell while the process is stopped; when it goes
  // on, the modes in use, the text screen and the picture shown again as they were.
  const auto set_aside = [&] {
    if (presenter) presenter->set_aside(true);
    if (text_shown()) text.refresh(true);
    text.give_back();
    input_modes.set_aside();
  };
  const auto go_on = [&] {
    input_modes.resume();
    text.repaint_all();
    if (presenter) presenter->set_aside(false);
  };

  PresentRequests requests;
  std::atomic<int> status{0};
  std::thread program_thread([&] {
    status = program();
    requests.program_finished();
  });
  while (!requests.finished()) {
    if (presenter) presenter->pump(static_cast<int>(HOST_TICK.count()));
    else requests.wait(HOST_TICK);
    if (const int signal_number = ending_signal()) {
      give_back();
      _exit(128 + signal_number);
    }
    if (stop_asked()) {
      // The program's screen is switched away for the stop, and back (its redraw done)
      // before anything is shown again.
      const bool switched = session_set_aside();
      set_aside();
      stop_until_continued();
      if (switched) session_give_back();
      go_on();
      continued();
    } else if (continued()) {
      // Stopped from outside, where nothing could be set aside (SIGSTOP): the shell has had
      // the terminal meanwhile.
      set_aside();
      go_on();
    }
    const bool asked = requests.requested();
    if (text_shown()) text.refresh(asked);
    requests.served();
  }
  program_thread.join();
  // The program's session ends with it, and so do the threads it started.
  end_session();
  give_back();
  set_display_lost_handler(nullptr);
  // A screenshot that could not be written has said why; the run did not do what was asked.
  return shown.failed() ? 1 : status.load();
}

}  // namespace host
