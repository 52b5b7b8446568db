// The web page's key names as PC keyboard keys: character codes, 0 / 224 and scan codes.
#include "input/dom_keys.h"

#include <utility>

#include "text/cp437.h"

namespace host::input {
namespace {

constexpr uint8_t GREY_KEY = 224;

// Keys without a character of their own, by the page's name of the physical key. The function
// keys are left out: in a browser they reload, go full screen, open the developer's tools.
constexpr std::pair<std::string_view, Key> NAMED_KEYS[] = {
    {"Escape", {27, 0x01}},
    {"Enter", {13, 0x1C}},
    {"NumpadEnter", {13, 0xE0}},
    {"Backspace", {8, 0x0E}},
    {"Tab", {9, 0x0F}},
    {"Insert", {GREY_KEY, 0x52}},
    {"Delete", {GREY_KEY, 0x53}},
    {"Home", {GREY_KEY, 0x47}},
    {"End", {GREY_KEY, 0x4F}},
    {"PageUp", {GREY_KEY, 0x49}},
    {"PageDown", {GREY_KEY, 0x51}},
    {"ArrowUp", {GREY_KEY, 0x48}},
    {"ArrowDown", {GREY_KEY, 0x50}},
    {"ArrowLeft", {GREY_KEY, 0x4B}},
    {"ArrowRight", {GREY_KEY, 0x4D}},
};

}  // namespace

std::optional<Key> dom_key(std::string_view code, char32_t character, bool modified) {
  for (const auto& [name, key] : NAMED_KEYS) {
    if (name == code) return key;
  }
  if (character == 0 || modified) return std::nullopt;
  const std::optional<uint8_t> pc_code = text::cp437_from_unicode(character);
  if (!pc_code) return std::nullopt;
  return Key{*pc_code, 0};
}

}  // namespace host::input
