// The page's process: the program on its own thread, each run on a new machine; the page around it.
#include <emscripten/emscripten.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "driver/program.h"
#include "input/dom_keys.h"
#include "input/keyboard.h"
#include "input/line_input.h"
#include "kernel/graphics_mode.h"
#include "kernel/session.h"
#include "machine.h"
#include "present/picture_name.h"
#include "present/present_requests.h"
#include "text/cp437.h"
#include "text/machine_text.h"
#include "text/psf_font.h"
#include "web/canvas_presenter.h"

namespace {

// Where the bundle keeps the font it was built with.
constexpr const char* FONT_PATH = "/default8x16.psf";

// The page's host: the presenter the page's pumps reach, whether keys go to the program, the
// machine of the run, and the page's wish for another run. In static storage, since the page
// calls in without any context.
struct PageHost {
  std::atomic<host::web::CanvasPresenter*> canvas{nullptr};
  // From the program's start to its end; the page's keys are the browser's before and after.
  std::atomic<bool> taking_keys{false};
  // The machine of the run under way, or of the run ended until the page wants another. Made
  // where nothing reads it meanwhile: the first by main() before the page's pumps and keys
  // are let in (canvas, taking_keys), each next one by web_run_again on the page's own
  // thread, while the program's thread waits.
  std::unique_ptr<host::Machine> machine;
  // Where the program's thread is between runs: in one, waiting once it has ended (only then
  // may the page's wish replace the machine), or let go for the next by that wish.
  enum class Run { under_way, ended, wanted };
  std::mutex again_mutex;
  std::condition_variable again_changed;
  Run run = Run::under_way;  // under again_mutex
};

PageHost page;

void wait_until_wanted_again() {
  std::unique_lock lock(page.again_mutex);
  page.run = PageHost::Run::ended;
  page.again_changed.wait(lock, [] { return page.run == PageHost::Run::wanted; });
  page.run = PageHost::Run::under_way;
}

// The program asks for its screen to be shown before it waits for a key (present_now): the page
// shows it at once rather than at its next animation frame, and the program goes on once it has.
// Until the program of the run has returned.
void serve_present_requests(host::present::PresentRequests& requests) {
  constexpr std::chrono::milliseconds LONGEST_WAIT{1000};
  while (!requests.finished()) {
    requests.wait(LONGEST_WAIT);
    if (!requests.requested()) continue;
    MAIN_THREAD_EM_ASM({ Module.pumpNow(); });
    requests.served();
  }
}

// The program's keyboard, from before its start (the page may type at once) to its end.
void open_keyboard() {
  host::input::keyboard().set_window_open(true);
  page.taking_keys = true;
}

// A new machine for the run to come, as a fresh page has it: its text goes to the screen, its
// line comes from the keys, and the page's canvas shows its graphics mode.
void build_machine(host::web::CanvasPresenter& shown_by) {
  page.machine.reset();
  page.machine = std::make_unique<host::Machine>();
  host::text::set_console_output(host::text::ConsoleOutput::screen);
  host::input::set_line_input(host::input::LineInput::editor, -1);
  host::kernel::set_graphics_mode_observer(&shown_by);
  host::input::keyboard().before_read_waits(host::present::present_now);
}

}  // namespace

// Called by the page on its own thread.
extern "C" {

EMSCRIPTEN_KEEPALIVE void web_pump() {
  if (host::web::CanvasPresenter* presenter = page.canvas.load()) presenter->pump(0);
}

// Whether the key went to the program; the page keeps the others for the browser.
EMSCRIPTEN_KEEPALIVE int web_key(const char* code, int character, int modified) {
  const std::optional<host::input::Key> key =
      host::input::dom_key(code, static_cast<char32_t>(character), modified != 0);
  if (!key || !page.taking_keys.load()) return 0;
  host::input::keyboard().press(*key);
  return 1;
}

// After the program's end: the program runs again, from its start, on a fresh machine whose
// keyboard takes the page's keys from now on.
EMSCRIPTEN_KEEPALIVE void web_run_again() {
  std::lock_guard lock(page.again_mutex);
  if (page.run != PageHost::Run::ended) return;
  build_machine(*page.canvas.load());
  open_keyboard();
  page.run = PageHost::Run::wanted;
  page.again_changed.notify_one();
}

// The saved picture's texts, as the screenshot has them: the program's name and version, and
// the line the program read last, its bytes from 128 up escaped.
EMSCRIPTEN_KEEPALIVE const char* web_software() {
  static const std::string software = std::string("maze ") + MAZE_VERSION;
  return software.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* web_seed_text() {
  static std::string text;
  text = host::text::printable_line(host::input::line_read().value_or(""),
                                    host::text::HighBytes::escaped);
  return text.c_str();
}

// The saved picture's file name, as the window's F12 names it.
EMSCRIPTEN_KEEPALIVE const char* web_picture_name() {
  static std::string name;
  name = host::present::picture_name(host::input::line_read()) + ".png";
  return name.c_str();
}

// The same line as the characters that type it again (for the page's address), in UTF-8.
EMSCRIPTEN_KEEPALIVE const char* web_seed_characters() {
  static std::string characters;
  characters = host::text::cp437_line_to_utf8(host::input::line_read().value_or(""));
  return characters.c_str();
}

EMSCRIPTEN_KEEPALIVE void web_page_shown(int shown) {
  if (host::web::CanvasPresenter* presenter = page.canvas.load()) presenter->page_shown(shown != 0);
}

}  // extern "C"

// Runs off the page's thread, so the program may wait for keys and the screen as it does natively.
int main() {
  std::string why;
  const std::optional<host::text::TextFont> font = host::text::load_psf_font(FONT_PATH, why);
  if (!font) {
    MAIN_THREAD_EM_ASM(
        { Module.cannotRun("The text screen's font cannot be read: " + UTF8ToString($0)); },
        why.c_str());
    return 1;
  }
  // The page may still call in after the program has ended: the presenter stays.
  static host::web::CanvasPresenter presenter(*font);
  build_machine(presenter);
  open_keyboard();
  page.canvas = &presenter;
  for (;;) {
    int status;
    {
      host::present::PresentRequests requests;
      std::thread serving(serve_present_requests, std::ref(requests));
      status = run_program();
      requests.program_finished();
      serving.join();
    }
    page.taking_keys = false;
    // The program's session ends with it, and so do the threads it started.
    host::kernel::end_session();
    host::input::keyboard().set_window_open(false);
    // The ended screen shows no cursor waiting for anything.
    host::text::CursorShape hidden = host::text::machine_text_screen().shape();
    hidden.attr = -1;
    host::text::machine_text_screen().set_shape(hidden);
    MAIN_THREAD_ASYNC_EM_ASM({ Module.programEnded($0); }, status);
    wait_until_wanted_again();
  }
}
