// The process around the program: the terminal, the keyboard, and the host's main-thread loop.
#include "run_host.h"

#include <unistd.h>

#include <atomic>
#include <thread>

#include "input/keyboard.h"
#include "input/line_input.h"
#include "os/graphics_mode.h"
#include "os/memory_control.h"
#include "os/session.h"
#include "present/present_requests.h"
#include "present/presenter_choice.h"
#include "present/screenshot.h"
#include "present/terminal_text.h"
#include "term/ending_signals.h"
#include "term/terminal_modes.h"
#include "term/terminal_screen.h"
#include "text/session.h"

namespace host {
namespace {

// How long the main thread waits for events before it looks at the screen again.
constexpr std::chrono::milliseconds HOST_TICK{10};

// The screen is as large as the terminal that shows it.
void size_screen(bool on_terminal) {
  const TerminalSize size = on_terminal ? query_terminal_size(STDOUT_FILENO) : TerminalSize{};
  const bool known = size.rows > 0 && size.cols > 0;
  session_screen().reset(known ? size.rows : DEFAULT_ROWS, known ? size.cols : DEFAULT_COLS);
}

// Where the seed line and the keys come from.
void connect_input(TerminalModes& input_modes, bool screen_on_terminal) {
  if (!input_modes.is_terminal()) {
    set_line_input(LineInput::stream, nullptr);
    return;
  }
  keyboard().attach_terminal(STDIN_FILENO);
  if (screen_on_terminal) {
    set_line_input(LineInput::editor, nullptr);
    input_modes.single_keys();
  } else {
    set_line_input(LineInput::terminal_editing, &input_modes);
  }
}

}  // namespace

int run_host(const Options& options, int (*program)()) {
  catch_ending_signals();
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
  bool picture_shown = false;
  const auto text_shown = [&] {
    const bool shown = presenter != nullptr && presenter->covers_terminal_text();
    if (picture_shown && !shown) text.repaint_all();
    picture_shown = shown;
    return on_terminal && !shown;
  };
  PresentRequests requests;
  if (presenter) requests.wake_with([shown_by = presenter.get()] { shown_by->interrupt(); });
  // The presenter gives back what it took of the terminal or the display first.
  const auto give_back = [&] {
    set_graphics_mode_observer(nullptr);
    requests.wake_with(nullptr);
    presenter.reset();
    if (text_shown()) text.refresh(true);
    text.give_back();
    input_modes.restore();
  };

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
    const bool asked = requests.requested();
    if (text_shown()) text.refresh(asked);
    requests.served();
  }
  program_thread.join();
  // The program's session ends with it, and so do the threads it started.
  end_session();
  give_back();
  // A screenshot that could not be written has said why; the run did not do what was asked.
  return shown.failed() ? 1 : status.load();
}

}  // namespace host
