// Translation of the window's key events into the keys the program reads from its keyboard.
#pragma once
#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace host::window {

// One key as the keyboard delivers it: its character code, or 0 / 224 for a key without a
// character (224 for the grey cursor block), with the PC keyboard's scan code.
struct KeyPress {
  uint8_t char_code;
  uint8_t scan_code;
  bool operator==(const KeyPress&) const = default;
};

// F11 and Alt+Enter switch full screen on and off; they belong to the window, not the program.
bool toggles_fullscreen(const SDL_Keysym& key);
// F12 saves the screen as a picture; it belongs to the window too.
bool saves_screen(const SDL_Keysym& key);

// SDL reports a character key twice: a key-down event, then a text event with the character
// the layout gives it. Keys without a character (Esc, Enter, function and cursor keys, Ctrl
// and Alt combinations) come from the key-down event alone, and the text event that may
// follow one of them is dropped; plain character keys come from the text event, carrying the
// scan code of the key-down event before it.
class KeyTranslator {
 public:
  std::optional<KeyPress> key_down(const SDL_Keysym& key);
  std::vector<KeyPress> text(const char* utf8);

 private:
  bool text_dropped_ = false;
  uint8_t pending_scan_ = 0;
};

}  // namespace host::window
