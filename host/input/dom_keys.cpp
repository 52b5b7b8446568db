// The web page's key names as PC keyboard keys: character codes, 0 / 224 and scan codes.
#include "input/dom_keys.h"

#include <utility>

#include "text/cp437.h"

namespace host {
namespace {

constexpr uint8_t NO_CHAR = 0;
constexpr uint8_t GREY_KEY = 224;

// Keys without a character of their own, by the page's name of the physical key.
constexpr std::pair<std::string_view, Key> NAMED_KEYS[] = {
    {"Escape", {27, 0x01}},     {"Enter", {13, 0x1C}},        {"NumpadEnter", {13, 0xE0}},
    {"Backspace", {8, 0x0E}},   {"Tab", {9, 0x0F}},           {"F1", {NO_CHAR, 0x3B}},
    {"F2", {NO_CHAR, 0x3C}},    {"F3", {NO_CHAR, 0x3D}},      {"F4", {NO_CHAR, 0x3E}},
    {"F5", {NO_CHAR, 0x3F}},    {"F6", {NO_CHAR, 0x40}},      {"F7", {NO_CHAR, 0x41}},
    {"F8", {NO_CHAR, 0x42}},    {"F9", {NO_CHAR, 0x43}},      {"F10", {NO_CHAR, 0x44}},
    {"F11", {GREY_KEY, 0x85}},  {"F12", {GREY_KEY, 0x86}},    {"Insert", {GREY_KEY, 0x52}},
    {"Delete", {GREY_KEY, 0x53}}, {"Home", {GREY_KEY, 0x47}}, {"End", {GREY_KEY, 0x4F}},
    {"PageUp", {GREY_KEY, 0x49}}, {"PageDown", {GREY_KEY, 0x51}}, {"ArrowUp", {GREY_KEY, 0x48}},
    {"ArrowDown", {GREY_KEY, 0x50}}, {"ArrowLeft", {GREY_KEY, 0x4B}},
    {"ArrowRight", {GREY_KEY, 0x4D}},
};

}  // namespace

std::optional<Key> dom_key(std::string_view code, char32_t character, bool modified) {
  for (const auto& [name, key] : NAMED_KEYS) {
    if (name == code) return key;
  }
  if (character == 0 || modified) return std::nullopt;
  const std::optional<uint8_t> pc_code = cp437_from_unicode(character);
  if (!pc_code) return std::nullopt;
  return Key{*pc_code, 0};
}

}  // namespace host
