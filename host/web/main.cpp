// The web page's process: the program on its own thread, the page's canvas and keys around it.
#include <emscripten/emscripten.h>

#include <atomic>
#include <string>

#include "driver/program.h"
#include "input/dom_keys.h"
#include "input/keyboard.h"
#include "input/line_input.h"
#include "os/graphics_mode.h"
#include "os/session.h"
#include "text/psf_font.h"
#include "text/session.h"
#include "web/canvas_presenter.h"

namespace {

// Where the bundle keeps the font it was built with.
constexpr const char* FONT_PATH = "/default8x16.psf";

std::atomic<host::web::CanvasPresenter*> canvas{nullptr};
// From the program's start to its end; the page's keys are the browser's before and after.
std::atomic<bool> taking_keys{false};

}  // namespace

// Called by the page on its own thread.
extern "C" {

EMSCRIPTEN_KEEPALIVE void web_pump() {
  if (host::web::CanvasPresenter* presenter = canvas.load()) presenter->pump(0);
}

// Whether the key went to the program; the page keeps the others for the browser.
EMSCRIPTEN_KEEPALIVE int web_key(const char* code, int character, int modified) {
  const std::optional<host::Key> key = host::dom_key(code, static_cast<char32_t>(character), modified != 0);
  if (!key || !taking_keys.load()) return 0;
  host::keyboard().press(*key);
  return 1;
}

EMSCRIPTEN_KEEPALIVE void web_page_shown(int shown) {
  if (host::web::CanvasPresenter* presenter = canvas.load()) presenter->page_shown(shown != 0);
}

}  // extern "C"

// Runs off the page's thread, so the program may wait for keys and the screen as it does natively.
int main() {
  std::string why;
  const std::optional<host::TextFont> font = host::load_psf_font(FONT_PATH, why);
  if (!font) {
    MAIN_THREAD_EM_ASM({ Module.cannotRun("The text screen's font cannot be read: " + UTF8ToString($0)); },
                             why.c_str());
    return 1;
  }
  host::set_console_output(host::ConsoleOutput::screen);
  host::set_line_input(host::LineInput::editor, -1);
  host::keyboard().set_window_open(true);
  // The page may still call in after the program has ended: the presenter stays.
  static host::web::CanvasPresenter presenter(*font);
  host::set_graphics_mode_observer(&presenter);
  canvas = &presenter;
  taking_keys = true;
  const int status = run_program();
  taking_keys = false;
  // The program's session ends with it, and so do the threads it started.
  host::end_session();
  host::keyboard().set_window_open(false);
  MAIN_THREAD_ASYNC_EM_ASM({ Module.programEnded($0); }, status);
  return status;
}
