// The process around the program: the terminal, the keyboard, and the host's main-thread loop.
#include "run_host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <thread>

#include "input/keyboard.h"
#include "input/line_input.h"
#include "os/crt.h"
#include "os/graphics_mode.h"
#include "os/memory_control.h"
#include "os/session.h"
#include "present/display_lost.h"
#include "present/failure_reasons.h"
#include "present/output_file.h"
#include "present/present_requests.h"
#include "present/presenter_choice.h"
#include "present/screenshot.h"
#include "present/terminal_text.h"
#include "present/window/machine.h"
#include "term/ending_signals.h"
#include "term/fd_io.h"
#include "term/job_control.h"
#include "term/terminal_guard.h"
#include "term/terminal_kind.h"
#include "term/terminal_modes.h"
#include "term/terminal_screen.h"
#include "text/session.h"

namespace host {
namespace {

// How soon an ending signal, a stop or the end of a stop is noticed, and a change to the
// screen that wakes nobody.
constexpr std::chrono::milliseconds LONGEST_WAIT{100};

// What the program itself says when it cannot have the graphics mode; the host says it for
// the program when the display goes away under the picture.
constexpr const char* GRAPHICS_GONE = "? 640 x 480 x 16 VGA mode is not available\n";

// The screen is as large as the terminal that shows it.
void size_screen(bool on_terminal) {
  const TerminalSize size = on_terminal ? query_terminal_size(STDOUT_FILENO) : TerminalSize{};
  const bool known = size.rows > 0 && size.cols > 0;
  fresh_screen(known ? size.rows : DEFAULT_ROWS, known ? size.cols : DEFAULT_COLS);
}

// --again: the machine as a new process finds it, for another run on the same screen. The
// program's threads have ended and a new session has begun; the text screen is blank and
// not yet taken, at the size a new run gives it; no line is read or given and no key half
// read, and the keys typed before it (a key held as the last run ended) are none of its own;
// the graphics mode has been refused by nobody yet.
void fresh_machine(bool screen_on_terminal, bool screen_in_window, GraphicsModeObserver& shown) {
  end_session();
  size_screen(screen_on_terminal && !screen_in_window);
  fresh_line_input();
  while (keyboard().next_typed(false)) {
  }
  set_graphics_mode_observer(&shown);
}

// Whether standard input brings text of its own, from a file or a pipe, rather than a
// terminal's keys or nothing at all (/dev/null, or closed, as a desktop starts a program).
bool input_brings_text() {
  struct stat input {};
  if (fstat(STDIN_FILENO, &input) != 0) return false;
  return S_ISREG(input.st_mode) || S_ISFIFO(input.st_mode) || S_ISSOCK(input.st_mode);
}

// Where the seed line and the keys come from. Keys typed at a terminal are read one by one
// whether or not our screen is on it, so that the same keys always give the same line;
// without our screen the terminal echoes the line itself. A window that shows the screen
// takes the keys typed there, and the seed line too unless standard input brings it.
void connect_input(TerminalModes& input_modes, bool screen_on_terminal, bool screen_in_window) {
  const bool terminal = input_modes.is_terminal();
  if (!terminal && !(screen_in_window && !input_brings_text())) {
    set_line_input(LineInput::stream, -1);
    return;
  }
  if (terminal) keyboard().attach_terminal(STDIN_FILENO);
  const bool echoed = screen_on_terminal || screen_in_window || !terminal;
  set_line_input(LineInput::editor, echoed ? -1 : STDIN_FILENO);
  if (terminal) input_modes.single_keys();
}

// For a screenshot to standard output: the picture goes where standard output went, on the
// descriptor returned, and the texts go to standard error from now on.
int set_aside_standard_output() {
  const int picture = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  dup2(STDERR_FILENO, STDOUT_FILENO);
  return picture;
}

// With the seed line from a file or a pipe, the keys after a picture that a person sees come
// from the controlling terminal, as a pager reads its keys, besides the window's own.
// Returns that terminal, or -1 when none is wanted (scripted keys, a headless screen,
// standard input is the terminal), the process has none, or it runs in the background,
// where taking the terminal's keys would stop it.
int open_key_terminal(const Options& options, const TerminalModes& input_modes,
                      GraphicsPresenter& presenter) {
  if (options.keys || input_modes.is_terminal() || !presenter.seen_by_a_person()) return -1;
  const int terminal = open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (terminal >= 0 && tcgetpgrp(terminal) != getpgrp()) {
    close(terminal);
    return -1;
  }
  return terminal;
}

// A plain-text run that reads its keys from a terminal and shows the picture nowhere would
// wait for a key with nothing said: once, as the program first waits for one, standard error
// says what a key does there. Standard output stays as a file's would be.
void explain_unseen_picture_keys(const Options& options, bool screen_on_terminal,
                                 const TerminalModes& input_modes, GraphicsPresenter* presenter) {
  if (screen_on_terminal || options.keys || !input_modes.is_terminal()) return;
  if (presenter == nullptr || presenter->seen_by_a_person()) return;
  keyboard().before_first_wait([] {
    write_all(STDERR_FILENO,
              "maze: the picture is drawn but cannot be shown here: "
              "press S to draw its solution, any other key to end\n");
  });
}

// What the options ask that cannot be had at all, told before anything is shown: the
// status to end with, or 0.
int refused_at_start(const Options& options) {
  if (options.again && input_brings_text()) {
    tell_reason(
        "option '--again' with the seed line from standard input: "
        "the next run would have no keys");
    return 2;
  }
  if (options.screenshot == "-" && standard_descriptor_was_closed(STDOUT_FILENO)) {
    tell_reason("cannot write the screenshot to standard output: standard output is closed");
    return 1;
  }
  if (const std::string refused = window_refused_at_start(options); !refused.empty()) {
    tell_reason(refused);
    return 1;
  }
  return 0;
}

}  // namespace

int run_host(const Options& options, int (*program)()) {
  if (const int refused = refused_at_start(options)) return refused;
  terminal_guard::install();
  catch_ending_signals();
  catch_job_signals();
  const int picture_output = options.screenshot == "-" ? set_aside_standard_output() : -1;
  const bool on_terminal = isatty(STDOUT_FILENO) == 1;
  // A terminal that takes no escape sequences gets plain text, as a file would.
  const bool screen_on_terminal = why_standard_output_plain().empty();
  PresenterChoice choice = choose_graphics_presenter(options);
  if (!choice.refusal.empty()) {
    tell_reason(choice.refusal);
    return 2;
  }
  std::unique_ptr<GraphicsPresenter> presenter = std::move(choice.presenter);
  // A window shows the screen at the size of the PC's: the terminal, if any, echoes it.
  const bool screen_in_window = presenter && presenter->shows_text_screen();
  size_screen(screen_on_terminal && !screen_in_window);
  set_console_output(screen_on_terminal ? ConsoleOutput::screen : ConsoleOutput::plain);
  TerminalModes input_modes(STDIN_FILENO);
  connect_input(input_modes, screen_on_terminal, screen_in_window);
  if (options.seed) give_line(*options.seed);
  if (options.keys) keyboard().set_script(*options.keys);
  if (options.memory) limit_memory(*options.memory);

  ScreenshotOnLeave shown(presenter.get(), options.screenshot, picture_output);
  set_graphics_mode_observer(&shown);
  const int key_terminal = presenter ? open_key_terminal(options, input_modes, *presenter) : -1;
  TerminalModes key_modes(key_terminal);
  if (key_modes.is_terminal()) {
    keyboard().attach_terminal(key_terminal);
    key_modes.single_keys();
  }
  explain_unseen_picture_keys(options, screen_on_terminal, input_modes, presenter.get());
  TerminalText text(STDOUT_FILENO, session_screen(), locale_is_utf8());
  // While the terminal shows the graphics screen, the text screen waits behind it; once the
  // picture is gone it is drawn again whole, whatever the terminal kept of it.
  bool picture_shown = false;
  const auto text_shown = [&] {
    const bool shown = presenter != nullptr && presenter->covers_terminal_text();
    if (picture_shown && !shown) text.repaint_all();
    picture_shown = shown;
    return screen_on_terminal && !shown;
  };
  // The terminal as found: the text screen's last state shown, then colours, cursor, modes;
  // a plain text on a terminal ends on a fresh line too.
  const auto give_back_terminal = [&] {
    if (text_shown()) text.refresh(TerminalText::Clock::now(), true);
    text.give_back();
    if (on_terminal && !screen_on_terminal && !stream_at_line_start())
      write_all(STDOUT_FILENO, "\n");
    input_modes.restore();
    key_modes.restore();
  };
  PresentRequests requests;
  keyboard().before_read_waits(present_now);
  const auto interrupt_presenter = [shown_by = presenter.get()] { shown_by->interrupt(); };
  if (presenter) requests.wake_with(interrupt_presenter);
  // The presenter gives back what it took of the terminal or the display first. The terminal
  // is then told why the window was not used, if it was not, and why the graphics mode was
  // refused, if it was: the cause first, the last things on it.
  const auto give_back = [&] {
    const std::string refusal =
        graphics_mode_refused() && presenter ? presenter->refusal() : std::string();
    set_graphics_mode_observer(nullptr);
    requests.wake_with(nullptr);
    session_screen().on_next_change(nullptr);
    presenter.reset();
    give_back_terminal();
    if (!choice.notice.empty()) tell_reason(choice.notice);
    if (!refusal.empty()) tell_reason(refusal);
  };
  // The display is gone: the presenter cannot be asked for anything more. A program still
  // in the graphics mode has lost it, and hears it as it would have at the mode's start.
  set_display_lost_handler([&](const std::string& why) {
    abandon_output_files();
    if (graphics_mode_on()) crt_print(GRAPHICS_GONE);
    give_back_terminal();
    std::fprintf(stderr, "maze: %s\n", why.c_str());
    _exit(1);
  });
  // Ctrl+Z: the terminal given back to the shell while the process is stopped; when it goes
  // on, the modes in use, the text screen and the picture shown again as they were.
  const auto set_aside = [&] {
    if (presenter) presenter->set_aside(true);
    if (text_shown()) text.refresh(TerminalText::Clock::now(), true);
    text.give_back();
    input_modes.set_aside();
    key_modes.set_aside();
  };
  const auto go_on = [&] {
    input_modes.resume();
    key_modes.resume();
    text.repaint_all();
    if (presenter) presenter->set_aside(false);
  };

  std::atomic<int> status{0};
  std::thread program_thread;
  try {
    program_thread = std::thread([&, shown_by = presenter.get()] {
      status = program();
      // Another run follows on the same screen until the person closes it; a run that ends on
      // a "?" message would end so again at once, and ends the series with its message.
      while (options.again && status == 0 && shown_by != nullptr && !shown_by->closed_by_person()) {
        fresh_machine(screen_on_terminal, screen_in_window, shown);
        status = program();
      }
      requests.program_finished();
    });
  } catch (const std::exception& refused) {
    give_back();
    tell_reason(std::string("cannot start the program: ") + refused.what());
    return 1;
  }
  std::optional<std::chrono::milliseconds> text_due;  // when the terminal shows a change it saw
  while (!requests.finished()) {
    const std::chrono::milliseconds wait = text_due.value_or(LONGEST_WAIT);
    if (presenter) presenter->pump(static_cast<int>(wait.count()));
    else requests.wait(wait);
    if (const int signal_number = ending_signal()) {
      abandon_output_files();
      give_back();
      // The process ends without waiting for the program, wherever it is, even just ended.
      program_thread.detach();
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
    // Gone on in the background (bg), the process sets its keys' modes once it is in the
    // foreground again (fg).
    input_modes.catch_up();
    key_modes.catch_up();
    const bool asked = requests.requested();
    const bool text_on_terminal = text_shown();
    if (text_on_terminal) {
      text.refresh(TerminalText::Clock::now(), asked);
      if (presenter && !text.due(TerminalText::Clock::now())) {
        // Caught up, the terminal waits for the text screen's next change; one made before
        // the wait was in place is seen now.
        session_screen().on_next_change(interrupt_presenter);
        text.refresh(TerminalText::Clock::now(), false);
      }
    }
    text_due = text_on_terminal ? text.due(TerminalText::Clock::now()) : std::nullopt;
    requests.served();
  }
  program_thread.join();
  // The program's session ends with it, and so do the threads it started.
  end_session();
  give_back();
  set_display_lost_handler(nullptr);
  if (key_terminal >= 0) close(key_terminal);
  if (picture_output >= 0) close(picture_output);
  // A screenshot or text that could not be written has said why; the run did not do what
  // was asked.
  if (const int error = output_error()) {
    tell_reason("write error: " + error_text(error));
    return 1;
  }
  return shown.failed() ? 1 : status.load();
}

}  // namespace host
