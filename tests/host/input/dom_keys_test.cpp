// Keys of the web page as PC keys: control keys, the cursor block, characters; not the browser's.
#include <gtest/gtest.h>

#include <optional>

#include "input/dom_keys.h"

namespace {

TEST(DomKeys, PageKeysAsThePcKeyboardGivesThem) {
  const struct {
    const char* code;
    char32_t character;
    bool modified;
    std::optional<host::input::Key> key;
  } cases[] = {
      {"Enter", 0, false, host::input::Key{13, 0x1C}},
      {"NumpadEnter", 0, false, host::input::Key{13, 0xE0}},
      {"Backspace", 0, false, host::input::Key{8, 0x0E}},
      {"Escape", 0, false, host::input::Key{27, 0x01}},
      {"Tab", 0, false, host::input::Key{9, 0x0F}},
      {"F5", 0, false, std::nullopt},  // the browser's reload
      {"ArrowUp", 0, false, host::input::Key{224, 0x48}},
      {"Delete", 0, false, host::input::Key{224, 0x53}},
      {"KeyS", U's', false, host::input::Key{'s', 0}},
      {"KeyS", U'S', false, host::input::Key{'S', 0}},
      {"", U'7', false, host::input::Key{'7', 0}},  // typed by the page itself, no physical key
      {"Space", U' ', false, host::input::Key{' ', 0}},
      {"Quote", U'é', false, host::input::Key{130, 0}},  // é in the PC's character set
      {"KeyE", U'€', false, std::nullopt},               // not in it
      {"KeyR", U'r', true, std::nullopt},                // Ctrl+R stays the browser's
      {"ShiftLeft", 0, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << static_cast<uint32_t>(c.character));
    EXPECT_EQ(host::input::dom_key(c.code, c.character, c.modified), c.key);
  }
}

}  // namespace
