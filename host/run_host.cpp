// The process around the program: the terminal, the keyboard, and the host's main-thread loop.
#include "run_host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "input/keyboard.h"
#include "input/line_input.h"
#include "kernel/graphics_mode.h"
#include "kernel/memory_control.h"
#include "kernel/session.h"
#include "machine.h"
#include "os/crt.h"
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
#include "text/machine_text.h"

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
  const term::TerminalSize size =
      on_terminal ? term::query_terminal_size(STDOUT_FILENO) : term::TerminalSize{};
  const bool known = size.rows > 0 && size.cols > 0;
  text::machine_text_screen().reset(known ? size.rows : text::DEFAULT_ROWS,
                                    known ? size.cols : text::DEFAULT_COLS);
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
// takes the keys typed there, and the seed line too unless standard input brings it. The
// terminal's modes for single keys are set once, whatever machine reads them.
void connect_input(const term::TerminalModes& input_modes, bool screen_on_terminal,
                   bool screen_in_window) {
  const bool terminal = input_modes.is_terminal();
  if (!terminal && !(screen_in_window && !input_brings_text())) {
    input::set_line_input(input::LineInput::stream, -1);
    return;
  }
  if (terminal) input::keyboard().attach_terminal(STDIN_FILENO);
  const bool echoed = screen_on_terminal || screen_in_window || !terminal;
  input::set_line_input(input::LineInput::editor, echoed ? -1 : STDIN_FILENO);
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
int open_key_terminal(const Options& options, const term::TerminalModes& input_modes,
                      present::GraphicsPresenter& presenter) {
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
                                 const term::TerminalModes& input_modes,
                                 present::GraphicsPresenter* presenter) {
  if (screen_on_terminal || options.keys || !input_modes.is_terminal()) return;
  if (presenter == nullptr || presenter->seen_by_a_person()) return;
  input::keyboard().before_first_wait([] {
    term::write_all(STDERR_FILENO,
                    "maze: the picture is drawn but cannot be shown here: "
                    "press S to draw its solution, any other key to end\n");
  });
}

// What the options ask that cannot be had at all, told before anything is shown: the
// status to end with, or 0.
int refused_at_start(const Options& options) {
  if (options.again && input_brings_text()) {
    present::tell_reason(
        "option '--again' with the seed line from standard input: "
        "the next run would have no keys");
    return 2;
  }
  if (options.screenshot == "-" && term::standard_descriptor_was_closed(STDOUT_FILENO)) {
    present::tell_reason(
        "cannot write the screenshot to standard output: standard output is closed");
    return 1;
  }
  if (const std::string refused = window_refused_at_start(options); !refused.empty()) {
    present::tell_reason(refused);
    return 1;
  }
  return 0;
}

// One run of the host around the program: what shows the screen, where the keys come from,
// and the main thread's rounds until the program has returned, and with --again each new
// run on a new machine. Made once the options are known to be possible and the presenter is
// chosen, on the machine of the first run.
class HostRun {
 public:
  HostRun(const Options& options, std::unique_ptr<Machine> machine, present::PresenterChoice choice,
          int picture_output);
  HostRun(const HostRun&) = delete;
  HostRun& operator=(const HostRun&) = delete;
  ~HostRun() { present::set_display_lost_handler(nullptr); }

  // Runs the program to its end (again with --again) and gives everything back: the status
  // to end with.
  int run(int (*program)());

 private:
  void wire_machine();
  bool another_run() const;
  void renew_machine();
  bool start_program(int (*program)());
  bool text_shown();
  void give_back_terminal();
  void give_back();
  [[noreturn]] void lose_display(const std::string& why);
  void set_screen_aside();
  void go_on();
  void follow_job(term::JobEvent event);
  void serve_round();
  void run_program(int (*program)());
  int end();
  // Ends the presenter's wait at once: a request made, the program's end, a change of the
  // text screen the terminal waits for.
  std::function<void()> interrupter() const {
    return [shown_by = presenter_.get()] { shown_by->interrupt(); };
  }

  const Options& options_;
  const int picture_output_;
  // The machine of the run under way; it outlives the presenter, which feeds its keyboard.
  std::unique_ptr<Machine> machine_;
  const bool on_terminal_ = isatty(STDOUT_FILENO) == 1;
  // A terminal that takes no escape sequences gets plain text, as a file would.
  const bool screen_on_terminal_ = term::why_standard_output_plain().empty();
  std::unique_ptr<present::GraphicsPresenter> presenter_;
  const std::string notice_;  // why the window was not used, told once the terminal is back
  // A window shows the screen at the size of the PC's: the terminal, if any, echoes it.
  const bool screen_in_window_;
  term::TerminalModes input_modes_{STDIN_FILENO};
  present::ScreenshotOnLeave shown_;
  const int key_terminal_;
  term::TerminalModes key_modes_;
  present::TerminalText text_;
  std::optional<present::PresentRequests> requests_;  // the machine's, while it is wired
  // While the terminal shows the graphics screen, the text screen waits behind it; once the
  // picture is gone it is drawn again whole, whatever the terminal kept of it.
  bool picture_shown_ = false;
  std::optional<std::chrono::milliseconds> text_due_;  // when the terminal shows a change it saw
  std::atomic<int> status_{0};
  std::thread program_thread_;
};

HostRun::HostRun(const Options& options, std::unique_ptr<Machine> machine,
                 present::PresenterChoice choice, int picture_output)
    : options_(options), picture_output_(picture_output), machine_(std::move(machine)),
      presenter_(std::move(choice.presenter)), notice_(std::move(choice.notice)),
      screen_in_window_(presenter_ && presenter_->shows_text_screen()),
      shown_(presenter_.get(), options.screenshot, picture_output),
      key_terminal_(presenter_ ? open_key_terminal(options, input_modes_, *presenter_) : -1),
      key_modes_(key_terminal_),
      text_(STDOUT_FILENO, text::machine_text_screen(), term::locale_is_utf8()) {
  wire_machine();
  if (input_modes_.is_terminal()) input_modes_.single_keys();
  if (key_modes_.is_terminal()) key_modes_.single_keys();
  // What the command line gives, and the notice told once, are the first run's.
  if (options.seed) input::give_line(*options.seed);
  if (options.keys) input::keyboard().set_script(*options.keys);
  explain_unseen_picture_keys(options, screen_on_terminal_, input_modes_, presenter_.get());
  present::set_display_lost_handler([this](const std::string& why) { lose_display(why); });
}

// The machine installed now, made ready for its run as the options, the terminal and the
// presenter ask: its screen's size and the route of its text, where its line and keys come
// from, its memory, the observer of its graphics mode, and its requests to show the screen.
// The terminal shows its text screen from now on.
void HostRun::wire_machine() {
  size_screen(screen_on_terminal_ && !screen_in_window_);
  text::set_console_output(screen_on_terminal_ ? text::ConsoleOutput::screen
                                               : text::ConsoleOutput::plain);
  connect_input(input_modes_, screen_on_terminal_, screen_in_window_);
  if (options_.memory) kernel::limit_memory(*options_.memory);
  kernel::set_graphics_mode_observer(&shown_);
  if (key_modes_.is_terminal()) input::keyboard().attach_terminal(key_terminal_);
  input::keyboard().before_read_waits(present::present_now);
  requests_.emplace();
  if (presenter_) requests_->wake_with(interrupter());
  text_.follow(text::machine_text_screen());
}

// --again: another run follows on the same screen until the person closes it; a run that
// ends on a "?" message would end so again at once, and ends the series with its message.
bool HostRun::another_run() const {
  return options_.again && status_ == 0 && presenter_ != nullptr && !presenter_->closed_by_person();
}

// The next run begins on a new machine, as a new process would: the one before ends with
// its session and the threads its program started. The window that shows the text screen
// feeds the new keyboard, as it told the first one as it opened. The keys typed before the
// new run began (a key held as the last one ended) are none of its own.
void HostRun::renew_machine() {
  requests_.reset();
  kernel::end_session();
  machine_.reset();
  machine_ = std::make_unique<Machine>();
  wire_machine();
  if (screen_in_window_) input::keyboard().set_window_open(true);
  while (input::keyboard().next_typed(input::KeyWait::none)) {
  }
}

bool HostRun::text_shown() {
  const bool shown = presenter_ != nullptr && presenter_->covers_terminal_text();
  if (picture_shown_ && !shown) text_.repaint_all();
  picture_shown_ = shown;
  return screen_on_terminal_ && !shown;
}

// The terminal as found: the text screen's last state shown, then colours, cursor, modes; a
// plain text on a terminal ends on a fresh line too.
void HostRun::give_back_terminal() {
  if (text_shown())
    text_.refresh(present::TerminalText::Clock::now(), present::TextRefresh::at_once);
  text_.give_back();
  if (on_terminal_ && !screen_on_terminal_ && !text::stream_at_line_start())
    term::write_all(STDOUT_FILENO, "\n");
  input_modes_.restore();
  key_modes_.restore();
}

// The presenter gives back what it took of the terminal or the display first. The terminal
// is then told why the window was not used, if it was not, and why the graphics mode was
// refused, if it was: the cause first, the last things on it.
void HostRun::give_back() {
  const std::string refusal =
      kernel::graphics_mode_refused() && presenter_ ? presenter_->refusal() : std::string();
  kernel::set_graphics_mode_observer(nullptr);
  requests_->wake_with(nullptr);
  text::machine_text_screen().on_next_change(nullptr);
  presenter_.reset();
  give_back_terminal();
  if (!notice_.empty()) present::tell_reason(notice_);
  if (!refusal.empty()) present::tell_reason(refusal);
}

// The display is gone: the presenter cannot be asked for anything more. A program still in
// the graphics mode has lost it, and hears it as it would have at the mode's start.
void HostRun::lose_display(const std::string& why) {
  present::abandon_output_files();
  if (kernel::graphics_mode_on()) crt_print(GRAPHICS_GONE);
  give_back_terminal();
  std::fprintf(stderr, "maze: %s\n", why.c_str());
  _exit(1);
}

// Ctrl+Z: the terminal given back to the shell while the process is stopped.
void HostRun::set_screen_aside() {
  if (presenter_) presenter_->set_aside();
  if (text_shown())
    text_.refresh(present::TerminalText::Clock::now(), present::TextRefresh::at_once);
  text_.give_back();
  input_modes_.set_aside();
  key_modes_.set_aside();
}

// When the process goes on: the modes in use, the text screen and the picture shown again
// as they were.
void HostRun::go_on() {
  input_modes_.resume();
  key_modes_.resume();
  text_.repaint_all();
  if (presenter_) presenter_->resume();
}

void HostRun::follow_job(term::JobEvent event) {
  if (event == term::JobEvent::stop_asked) {
    // The program's screen is switched away for the stop, and back (its redraw done) before
    // anything is shown again.
    const bool switched = kernel::session_set_aside();
    set_screen_aside();
    term::stop_until_continued();
    if (switched) kernel::session_give_back();
    go_on();
  } else if (event == term::JobEvent::continued) {
    // Stopped from outside, where nothing could be set aside (SIGSTOP): the shell has had
    // the terminal meanwhile.
    set_screen_aside();
    go_on();
  }
}

// One round of the main thread: a wait for the presenter or a request, then the signals, the
// stops, and the terminal's text.
void HostRun::serve_round() {
  const std::chrono::milliseconds wait = text_due_.value_or(LONGEST_WAIT);
  if (presenter_) presenter_->pump(static_cast<int>(wait.count()));
  else requests_->wait(wait);
  if (const int signal_number = term::ending_signal()) {
    present::abandon_output_files();
    give_back();
    // The process ends without waiting for the program, wherever it is, even just ended.
    program_thread_.detach();
    _exit(128 + signal_number);
  }
  follow_job(term::take_job_event());
  // Gone on in the background (bg), the process sets its keys' modes once it is in the
  // foreground again (fg).
  input_modes_.catch_up();
  key_modes_.catch_up();
  const present::TextRefresh asked =
      requests_->requested() ? present::TextRefresh::at_once : present::TextRefresh::when_due;
  const bool text_on_terminal = text_shown();
  if (text_on_terminal) {
    text_.refresh(present::TerminalText::Clock::now(), asked);
    if (presenter_ && !text_.due(present::TerminalText::Clock::now())) {
      // Caught up, the terminal waits for the text screen's next change; one made before the
      // wait was in place is seen now.
      text::machine_text_screen().on_next_change(interrupter());
      text_.refresh(present::TerminalText::Clock::now(), present::TextRefresh::when_due);
    }
  }
  text_due_ = text_on_terminal ? text_.due(present::TerminalText::Clock::now()) : std::nullopt;
  requests_->served();
}

// The program's thread: one run of the program.
void HostRun::run_program(int (*program)()) {
  status_ = program();
  requests_->program_finished();
}

// The program has returned: its session ends with it, and so do the threads it started.
int HostRun::end() {
  kernel::end_session();
  give_back();
  if (key_terminal_ >= 0) close(key_terminal_);
  if (picture_output_ >= 0) close(picture_output_);
  // A screenshot or text that could not be written has said why; the run did not do what
  // was asked.
  if (const int error = term::output_error()) {
    present::tell_reason("write error: " + term::error_text(error));
    return 1;
  }
  return shown_.failed() ? 1 : status_.load();
}

// The program's thread for the run to come; false, with everything given back and the reason
// told, when it cannot be had.
bool HostRun::start_program(int (*program)()) {
  try {
    program_thread_ = std::thread([this, program] { run_program(program); });
  } catch (const std::exception& refused) {
    give_back();
    present::tell_reason(std::string("cannot start the program: ") + refused.what());
    return false;
  }
  return true;
}

int HostRun::run(int (*program)()) {
  for (;;) {
    if (!start_program(program)) return 1;
    while (!requests_->finished()) serve_round();
    program_thread_.join();
    if (!another_run()) return end();
    renew_machine();
  }
}

}  // namespace

int run_host(const Options& options, int (*program)()) {
  if (const int refused = refused_at_start(options)) return refused;
  // Built before the presenter, whose window feeds its keyboard as it opens.
  auto machine = std::make_unique<Machine>();
  term::terminal_guard::install();
  term::catch_ending_signals();
  term::catch_job_signals();
  const int picture_output = options.screenshot == "-" ? set_aside_standard_output() : -1;
  present::PresenterChoice choice = present::choose_graphics_presenter(options);
  if (!choice.refusal.empty()) {
    present::tell_reason(choice.refusal);
    return 2;
  }
  HostRun run(options, std::move(machine), std::move(choice), picture_output);
  return run.run(program);
}

}  // namespace host
