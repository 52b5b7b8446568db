// Which presenter shows the screen, as the --display option asks.
#include "present/presenter_choice.h"

#include <chrono>
#include <exception>

#include "present/termpic/picture_hooks.h"
#include "present/window/machine.h"

namespace host::present {
namespace {

PresenterChoice chosen(std::unique_ptr<GraphicsPresenter> presenter, std::string notice = "") {
  return {std::move(presenter), "", std::move(notice)};
}

// Each presenter adds its case here; without one the graphics mode cannot be set.
PresenterChoice open_presenter(const Options& options) {
  const Display display = options.display;
  if (display == Display::none) return chosen(std::make_unique<HeadlessPresenter>());
  std::string notice;  // the window cannot be used, and why
  if (display == Display::window || display == Display::automatic) {
    WindowOpening window = open_window_presenter(options);
    if (!window.refusal.empty()) return {nullptr, window.refusal, ""};
    // Insisted on, the window stays even without a desktop, and refuses the graphics mode.
    if (window.presenter && (display == Display::window || window.presenter->can_show()))
      return chosen(std::move(window.presenter));
    if (!window.presenter) notice = "no window: " + window.unusable;
  }
  // Insisted on, the terminal picture stays even when standard output is no terminal, and
  // refuses the graphics mode; so does the window's stand-in.
  if (display == Display::terminal || (display == Display::window && !notice.empty()))
    return chosen(open_terminal_picture_presenter(options.picture), notice);
  if (auto terminal = open_terminal_picture_presenter(options.picture); terminal->can_show())
    return chosen(std::move(terminal), notice);
  // Nothing here can show the screen: it is kept headless.
  return chosen(std::make_unique<HeadlessPresenter>(), notice);
}

}  // namespace

PresenterChoice choose_graphics_presenter(const Options& options) {
  // A presenter whose thread or buffers the system refuses cannot show the screen either.
  try {
    return open_presenter(options);
  } catch (const std::exception&) {
    return {};
  }
}

void HeadlessPresenter::pump(int timeout_ms) {
  wait_.wait_until(PumpWait::Clock::now() + std::chrono::milliseconds(timeout_ms));
}

}  // namespace host::present
