// Key events of the window as PC keyboard keys: character codes, 0 / 224 and scan codes.
#include "present/window/keys.h"

#include <array>
#include <string_view>
#include <utility>

#include "text/cp437.h"
#include "text/utf8.h"

namespace host::window {
namespace {

constexpr uint8_t NO_CHAR = 0;     // function keys, the keypad without Num Lock, Alt combinations
constexpr uint8_t GREY_KEY = 224;  // the separate cursor block
constexpr uint8_t KEYPAD_ENTER_SCAN = 0xE0;

// What a physical key is on a PC keyboard.
enum class Kind : uint8_t {
  none,         // no key of its own: modifiers, locks, keys the PC keyboard lacks
  character,    // its character comes with the text event
  control,      // a fixed character that no text event brings (Esc, Enter, Backspace, Tab)
  function,     // F1..F12: no character
  grey,         // the cursor block: no character, 224
  keypad,       // digits with Num Lock, cursor keys without it
  keypad_text,  // / * - +: always their character
};

struct Key {
  Kind kind = Kind::none;
  uint8_t scan = 0;
  uint8_t control_char = 0;
};

using KeyTable = std::array<Key, SDL_NUM_SCANCODES>;

// The keys whose character comes with the text event.
constexpr void add_character_keys(KeyTable& keys) {
  // clang-format off
  const std::pair<SDL_Scancode, uint8_t> characters[] = {
      {SDL_SCANCODE_A, 0x1E}, {SDL_SCANCODE_B, 0x30}, {SDL_SCANCODE_C, 0x2E},
      {SDL_SCANCODE_D, 0x20}, {SDL_SCANCODE_E, 0x12}, {SDL_SCANCODE_F, 0x21},
      {SDL_SCANCODE_G, 0x22}, {SDL_SCANCODE_H, 0x23}, {SDL_SCANCODE_I, 0x17},
      {SDL_SCANCODE_J, 0x24}, {SDL_SCANCODE_K, 0x25}, {SDL_SCANCODE_L, 0x26},
      {SDL_SCANCODE_M, 0x32}, {SDL_SCANCODE_N, 0x31}, {SDL_SCANCODE_O, 0x18},
      {SDL_SCANCODE_P, 0x19}, {SDL_SCANCODE_Q, 0x10}, {SDL_SCANCODE_R, 0x13},
      {SDL_SCANCODE_S, 0x1F}, {SDL_SCANCODE_T, 0x14}, {SDL_SCANCODE_U, 0x16},
      {SDL_SCANCODE_V, 0x2F}, {SDL_SCANCODE_W, 0x11}, {SDL_SCANCODE_X, 0x2D},
      {SDL_SCANCODE_Y, 0x15}, {SDL_SCANCODE_Z, 0x2C}, {SDL_SCANCODE_1, 0x02},
      {SDL_SCANCODE_2, 0x03}, {SDL_SCANCODE_3, 0x04}, {SDL_SCANCODE_4, 0x05},
      {SDL_SCANCODE_5, 0x06}, {SDL_SCANCODE_6, 0x07}, {SDL_SCANCODE_7, 0x08},
      {SDL_SCANCODE_8, 0x09}, {SDL_SCANCODE_9, 0x0A}, {SDL_SCANCODE_0, 0x0B},
      {SDL_SCANCODE_MINUS, 0x0C}, {SDL_SCANCODE_EQUALS, 0x0D},
      {SDL_SCANCODE_LEFTBRACKET, 0x1A}, {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
      {SDL_SCANCODE_BACKSLASH, 0x2B}, {SDL_SCANCODE_NONUSHASH, 0x2B},
      {SDL_SCANCODE_SEMICOLON, 0x27}, {SDL_SCANCODE_APOSTROPHE, 0x28},
      {SDL_SCANCODE_GRAVE, 0x29}, {SDL_SCANCODE_COMMA, 0x33}, {SDL_SCANCODE_PERIOD, 0x34},
      {SDL_SCANCODE_SLASH, 0x35}, {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
      {SDL_SCANCODE_SPACE, 0x39},
  };
  // clang-format on
  for (auto [code, scan] : characters) keys[code] = {Kind::character, scan};
}

// Keys whose fixed character no text event brings.
constexpr void add_control_keys(KeyTable& keys) {
  keys[SDL_SCANCODE_ESCAPE] = {Kind::control, 0x01, 27};
  keys[SDL_SCANCODE_RETURN] = {Kind::control, 0x1C, 13};
  keys[SDL_SCANCODE_BACKSPACE] = {Kind::control, 0x0E, 8};
  keys[SDL_SCANCODE_TAB] = {Kind::control, 0x0F, 9};
  keys[SDL_SCANCODE_KP_ENTER] = {Kind::control, KEYPAD_ENTER_SCAN, 13};
}

// F1..F12, which give no character.
constexpr void add_function_keys(KeyTable& keys) {
  for (int f = 0; f < 10; ++f) {
    keys[SDL_SCANCODE_F1 + f] = {Kind::function, static_cast<uint8_t>(0x3B + f)};
  }
  keys[SDL_SCANCODE_F11] = {Kind::function, 0x85};
  keys[SDL_SCANCODE_F12] = {Kind::function, 0x86};
}

// The separate cursor block, read as 224 and the key's scan code.
constexpr void add_cursor_block(KeyTable& keys) {
  const std::pair<SDL_Scancode, uint8_t> cursor_block[] = {
      {SDL_SCANCODE_INSERT, 0x52}, {SDL_SCANCODE_DELETE, 0x53}, {SDL_SCANCODE_HOME, 0x47},
      {SDL_SCANCODE_END, 0x4F},    {SDL_SCANCODE_PAGEUP, 0x49}, {SDL_SCANCODE_PAGEDOWN, 0x51},
      {SDL_SCANCODE_UP, 0x48},     {SDL_SCANCODE_DOWN, 0x50},   {SDL_SCANCODE_LEFT, 0x4B},
      {SDL_SCANCODE_RIGHT, 0x4D},
  };
  for (auto [code, scan] : cursor_block) keys[code] = {Kind::grey, scan};
}

// The digits and the full stop of the keypad, and the keys that always give their character.
constexpr void add_keypad(KeyTable& keys) {
  // clang-format off
  const std::pair<SDL_Scancode, uint8_t> keypad[] = {
      {SDL_SCANCODE_KP_7, 0x47}, {SDL_SCANCODE_KP_8, 0x48}, {SDL_SCANCODE_KP_9, 0x49},
      {SDL_SCANCODE_KP_4, 0x4B}, {SDL_SCANCODE_KP_5, 0x4C}, {SDL_SCANCODE_KP_6, 0x4D},
      {SDL_SCANCODE_KP_1, 0x4F}, {SDL_SCANCODE_KP_2, 0x50}, {SDL_SCANCODE_KP_3, 0x51},
      {SDL_SCANCODE_KP_0, 0x52}, {SDL_SCANCODE_KP_PERIOD, 0x53},
  };
  // clang-format on
  for (auto [code, scan] : keypad) keys[code] = {Kind::keypad, scan};
  keys[SDL_SCANCODE_KP_DIVIDE] = {Kind::keypad_text, KEYPAD_ENTER_SCAN};
  keys[SDL_SCANCODE_KP_MULTIPLY] = {Kind::keypad_text, 0x37};
  keys[SDL_SCANCODE_KP_MINUS] = {Kind::keypad_text, 0x4A};
  keys[SDL_SCANCODE_KP_PLUS] = {Kind::keypad_text, 0x4E};
}

constexpr KeyTable KEYS = [] {
  KeyTable keys{};
  add_character_keys(keys);
  add_control_keys(keys);
  add_function_keys(keys);
  add_cursor_block(keys);
  add_keypad(keys);
  return keys;
}();

bool is_letter(SDL_Keycode sym) { return sym >= SDLK_a && sym <= SDLK_z; }

}  // namespace

bool toggles_fullscreen(const SDL_Keysym& key) {
  if (key.scancode == SDL_SCANCODE_F11) return true;
  const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
  return enter && (key.mod & KMOD_ALT) != 0;
}

bool saves_screen(const SDL_Keysym& key) { return key.scancode == SDL_SCANCODE_F12; }

std::optional<KeyPress> KeyTranslator::key_down(const SDL_Keysym& key) {
  const Key& pc = KEYS[key.scancode < SDL_NUM_SCANCODES ? key.scancode : SDL_SCANCODE_UNKNOWN];
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  const bool alt = (key.mod & KMOD_ALT) != 0;
  std::optional<KeyPress> own;
  switch (pc.kind) {
    case Kind::none: return std::nullopt;  // a modifier changes no state worth keeping here
    case Kind::character:
      if (alt && !ctrl) {
        own = KeyPress{NO_CHAR, pc.scan};
      } else if (ctrl && !alt && is_letter(key.sym)) {
        own = KeyPress{static_cast<uint8_t>(key.sym - SDLK_a + 1), pc.scan};
      }
      break;
    case Kind::control:
      if ((key.mod & KMOD_SHIFT) != 0 && key.scancode == SDL_SCANCODE_TAB) {
        own = KeyPress{NO_CHAR, pc.scan};
      } else {
        own = KeyPress{pc.control_char, pc.scan};
      }
      break;
    case Kind::function: own = KeyPress{NO_CHAR, pc.scan}; break;
    case Kind::grey: own = KeyPress{GREY_KEY, pc.scan}; break;
    case Kind::keypad:
      if ((key.mod & KMOD_NUM) == 0) own = KeyPress{NO_CHAR, pc.scan};
      break;
    case Kind::keypad_text: break;
  }
  text_dropped_ = own.has_value();
  pending_scan_ = pc.scan;
  return own;
}

std::vector<KeyPress> KeyTranslator::text(const char* utf8) {
  std::vector<KeyPress> keys;
  if (text_dropped_) return keys;
  // Bytes that are not UTF-8 count one by one, as themselves.
  for (std::string_view rest = utf8; !rest.empty();) {
    const text::Utf8Character character = text::first_utf8_character(rest);
    rest.remove_prefix(character.length);
    // The PC's code for the character, as a terminal's or a page's typing gives it; one the
    // PC has no code for still counts as a key.
    keys.push_back({text::typed_pc_code(character), pending_scan_});
    pending_scan_ = 0;
  }
  return keys;
}

}  // namespace host::window
