// Which presenter shows the graphics screen, as the --display option asks.
#include "present/presenter_choice.h"

#include <chrono>
#include <exception>

#include "present/termpic/picture_hooks.h"
#include "present/window/machine.h"

namespace host {

namespace {

// Each presenter adds its case here; without one the graphics mode cannot be set.
std::unique_ptr<GraphicsPresenter> open_presenter(Display display, PictureChoice picture) {
  if (display == Display::none) return std::make_unique<HeadlessPresenter>();
  // Insisted on, the window stays even without a desktop, and the terminal picture even
  // when standard output is no terminal; they refuse the graphics mode.
  if (display == Display::window) return open_window_presenter();
  if (display == Display::terminal) return open_terminal_picture_presenter(picture);
  if (display == Display::automatic) {
    if (auto window = open_window_presenter(); window->can_show()) return window;
    if (auto terminal = open_terminal_picture_presenter(picture); terminal->can_show())
      return terminal;
    // Nothing here can show the screen: it is kept headless.
    return std::make_unique<HeadlessPresenter>();
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<GraphicsPresenter> choose_graphics_presenter(Display display,
                                                             PictureChoice picture) {
  // A presenter whose thread or buffers the system refuses cannot show the screen either.
  try {
    return open_presenter(display, picture);
  } catch (const std::exception&) {
    return nullptr;
  }
}

void HeadlessPresenter::pump(int timeout_ms) {
  wait_.wait_until(PumpWait::Clock::now() + std::chrono::milliseconds(timeout_ms));
}

}  // namespace host
