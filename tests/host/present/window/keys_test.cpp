// Window keys reach the program as the PC keyboard gives them; host keys never do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/window/keys.h"

namespace {

using host::window::KeyPress;
using host::window::KeyTranslator;

// Value-initialised, so the fields not set here are zero. The scancode is the key's place on the
// keyboard and sym is what the layout puts there, so a case can make the two disagree: place Q
// with sym a and text "a" must give {97, 0x10}, the character from the text and the scan code from
// the place.
SDL_Keysym keysym(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.scancode = scancode;
  key.sym = sym;
  key.mod = mod;
  return key;
}

// One press as SDL reports it: the key-down event, then the text event it brings (if any).
std::vector<KeyPress> press(KeyTranslator& keys, const SDL_Keysym& key, const char* text) {
  // The order matters: the translator carries what key_down learned over to text. A plain S
  // returns nothing from key_down and {115, 0x1F} from text; Alt+S returns {0, 0x1F} from key_down
  // and nothing from text. Either way one press comes out.
  std::vector<KeyPress> out;
  if (auto own = keys.key_down(key)) out.push_back(*own);
  // A null text stands for a key that brings no text event, so text is not called at all.
  if (text != nullptr) {
    for (KeyPress k : keys.text(text)) out.push_back(k);
  }
  return out;
}

struct Case {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  SDL_Keysym key;
  const char* text;  // what SDL's text event carries after the key-down, or null
  // Each press is the character code, then the scan code. A key without a character has code 0,
  // and the cursor keys have 224, which tells Up {224, 0x48} from keypad 8 without Num Lock {0,
  // 0x48}. An empty list means the key gives no press.
  std::vector<KeyPress> expected;
};

class KeyCases : public ::testing::TestWithParam<Case> {};

TEST_P(KeyCases, ReadAsThePcKeyboardGivesThem) {
  // A new translator for each case, so no key left over from another case can affect its text.
  KeyTranslator keys;
  // The whole list is compared, so a second press from the same key fails as well as a wrong one.
  EXPECT_EQ(press(keys, GetParam().key, GetParam().text), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Window, KeyCases,
    ::testing::Values(
        Case{"lower_s", keysym(SDL_SCANCODE_S, SDLK_s), "s", {{115, 0x1F}}},
        Case{"upper_s", keysym(SDL_SCANCODE_S, SDLK_s, KMOD_LSHIFT), "S", {{83, 0x1F}}},
        Case{"caps_lock_s", keysym(SDL_SCANCODE_S, SDLK_s, KMOD_CAPS), "S", {{83, 0x1F}}},
        Case{"layout_gives_the_character", keysym(SDL_SCANCODE_Q, SDLK_a), "a", {{97, 0x10}}},
        Case{"shifted_digit", keysym(SDL_SCANCODE_1, SDLK_1, KMOD_LSHIFT), "!", {{33, 0x02}}},
        Case{"space", keysym(SDL_SCANCODE_SPACE, SDLK_SPACE), " ", {{32, 0x39}}},
        Case{"escape", keysym(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), nullptr, {{27, 0x01}}},
        Case{"enter", keysym(SDL_SCANCODE_RETURN, SDLK_RETURN), nullptr, {{13, 0x1C}}},
        Case{"keypad_enter", keysym(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), nullptr, {{13, 0xE0}}},
        Case{"backspace", keysym(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), nullptr, {{8, 0x0E}}},
        Case{"tab", keysym(SDL_SCANCODE_TAB, SDLK_TAB), nullptr, {{9, 0x0F}}},
        Case{"shift_tab", keysym(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT), nullptr, {{0, 0x0F}}},
        Case{"f1", keysym(SDL_SCANCODE_F1, SDLK_F1), nullptr, {{0, 0x3B}}},
        Case{"f10", keysym(SDL_SCANCODE_F10, SDLK_F10), nullptr, {{0, 0x44}}},
        Case{"f12", keysym(SDL_SCANCODE_F12, SDLK_F12), nullptr, {{0, 0x86}}},
        Case{"up", keysym(SDL_SCANCODE_UP, SDLK_UP), nullptr, {{224, 0x48}}},
        Case{"left", keysym(SDL_SCANCODE_LEFT, SDLK_LEFT), nullptr, {{224, 0x4B}}},
        Case{"delete", keysym(SDL_SCANCODE_DELETE, SDLK_DELETE), nullptr, {{224, 0x53}}},
        Case{"page_down", keysym(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN), nullptr, {{224, 0x51}}},
        Case{"keypad_8_num_lock", keysym(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), "8",
             {{56, 0x48}}},
        Case{"keypad_8_cursor", keysym(SDL_SCANCODE_KP_8, SDLK_KP_8), nullptr, {{0, 0x48}}},
        Case{"keypad_plus", keysym(SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS), "+", {{43, 0x4E}}},
        Case{"ctrl_c", keysym(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), nullptr, {{3, 0x2E}}},
        Case{"alt_s_drops_its_text", keysym(SDL_SCANCODE_S, SDLK_s, KMOD_LALT), "s", {{0, 0x1F}}},
        Case{"pc_character", keysym(SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON), "\xC3\xA9",
             {{0x82, 0x27}}},
        Case{"stray_byte", keysym(SDL_SCANCODE_E, SDLK_e), "\xA9", {{0xA9, 0x12}}},
        Case{"no_pc_character", keysym(SDL_SCANCODE_E, SDLK_e), "\xE2\x82\xAC", {{0, 0x12}}},
        Case{"shift_alone", keysym(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT), nullptr, {}},
        Case{"caps_lock_alone", keysym(SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK), nullptr, {}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(WindowKeys, TextAfterAKeyOfItsOwnIsDroppedUntilTheNextKey) {
  KeyTranslator keys;
  ASSERT_TRUE(keys.key_down(keysym(SDL_SCANCODE_S, SDLK_s, KMOD_LALT)).has_value());
  EXPECT_TRUE(keys.text("s").empty());
  // This key-down gives no press of its own, but it ends the dropping that Alt+S began and
  // supplies the scan code 0x1F for the text that follows.
  EXPECT_FALSE(keys.key_down(keysym(SDL_SCANCODE_S, SDLK_s)).has_value());
  EXPECT_EQ(keys.text("s"), (std::vector<KeyPress>{{115, 0x1F}}));
}

TEST(WindowKeys, TextOfSeveralCharactersIsOneKeyEach) {
  KeyTranslator keys;
  EXPECT_FALSE(keys.key_down(keysym(SDL_SCANCODE_A, SDLK_a)).has_value());
  // The scan code of the key-down goes to the first character only; the second came from no key of
  // its own and gets 0.
  EXPECT_EQ(keys.text("ab"), (std::vector<KeyPress>{{97, 0x1E}, {98, 0}}));
}

TEST(WindowKeys, TextIsThePcCharacterATerminalWouldGive) {
  struct Typed {
    const char* text;
    // One code for each character, not each byte: the first case is five bytes of UTF-8 and gives
    // three codes.
    std::vector<uint8_t> codes;
  };
  // clang-format off
  const Typed cases[] = {
      {"\u00e9t\u00e9", {0x82, 't', 0x82}},
      {"caf\u00e9 \u00fc \u00bd", {'c', 'a', 'f', 0x82, ' ', 0x81, ' ', 0xAB}},
      {"\u00ff\u0398\u2592", {0x98, 0xE9, 0xB1}},  // a Latin-1 code is no PC code
      {"\u20ac\u00e0", {0, 0x85}},                  // no PC character: a key without one
      {"\xe9", {0xE9}},                              // not UTF-8: the byte as itself
  };
  // clang-format on
  for (const Typed& typed : cases) {
    SCOPED_TRACE(typed.text);
    // No key-down comes first, so text must also work by itself; only the character codes are
    // compared.
    KeyTranslator keys;
    std::vector<uint8_t> codes;
    for (KeyPress key : keys.text(typed.text)) codes.push_back(key.char_code);
    EXPECT_EQ(codes, typed.codes);
  }
}

TEST(WindowKeys, F11AndAltEnterToggleFullScreen) {
  using host::window::toggles_fullscreen;
  EXPECT_TRUE(toggles_fullscreen(keysym(SDL_SCANCODE_F11, SDLK_F11)));
  // Shift does not stop F11, while Enter needs an Alt key, left or right, and may be the keypad's.
  EXPECT_TRUE(toggles_fullscreen(keysym(SDL_SCANCODE_F11, SDLK_F11, KMOD_LSHIFT)));
  EXPECT_TRUE(toggles_fullscreen(keysym(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT)));
  EXPECT_TRUE(toggles_fullscreen(keysym(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT)));
  // Enter alone has to stay the program's key, read as {13, 0x1C} in the cases above.
  EXPECT_FALSE(toggles_fullscreen(keysym(SDL_SCANCODE_RETURN, SDLK_RETURN)));
  EXPECT_FALSE(toggles_fullscreen(keysym(SDL_SCANCODE_F10, SDLK_F10)));
  EXPECT_FALSE(toggles_fullscreen(keysym(SDL_SCANCODE_S, SDLK_s, KMOD_LALT)));
}

}  // namespace
