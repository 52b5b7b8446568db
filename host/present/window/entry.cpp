// The window module's entry: SDL's video started and the presenter made inside the module.
#include <SDL.h>

#include <string>

#include "present/window/scale.h"
#include "present/window/window_presenter.h"

// Ownership of SDL's video decides each exit: a failed start leaves nothing to stop, a scale that
// does not fit stops it here, and otherwise the presenter's destructor does. The caller owns the
// presenter returned.
host::present::GraphicsPresenter* maze_open_window(host::window::Machine* machine,
                                                   const host::text::TextFont* font, int scale,
                                                   bool fullscreen, const char* drivers,
                                                   const char* named_by, std::string* refusal) {
  if (!host::window::start_video(
          drivers, [machine](const std::string& why) { machine->display_lost(why); })) {
    // The non-empty reason keeps the constructor from opening a window and the destructor from
    // stopping video.
    return new host::window::WindowPresenter(
        *machine, *font, {},
        std::string("cannot open a window: the display cannot be opened (") + named_by +
            "): " + SDL_GetError());
  }
  const SDL_Rect usable = host::window::usable_bounds();
  // With 1920 x 1040 usable, scale 0 gives min(2, 2) = 2, while scale 3 needs 1440 rows and gives
  // nothing.
  const std::optional<int> fitting = host::window::window_scale(scale, usable.w, usable.h);
  if (!fitting) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    *refusal = "--scale=" + std::to_string(scale) + " makes the window " +
               std::to_string(host::vga::SCREEN_WIDTH * scale) + " x " +
               std::to_string(host::vga::SCREEN_HEIGHT * scale) + " pixels, but this desktop has " +
               std::to_string(usable.w) + " x " + std::to_string(usable.h) + " free for it";
    return nullptr;
  }
  return new host::window::WindowPresenter(*machine, *font, {*fitting, fullscreen}, "");
}

void maze_show_message(const char* drivers, const char* title, const char* text) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
  // SDL allows this call before any initialisation, so no video is started or stopped here.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr);
}
