// The keyboard service: one key at a time, never echoed.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct KBDKEYINFO {
  uint8_t char_code;  // the key's character; 0 or 224 for a key without one
  uint8_t scan_code;
};
#pragma pack(pop)

constexpr uint16_t IO_WAIT = 0;    // wait until a key is there
constexpr uint16_t IO_NOWAIT = 1;  // return at once

uint16_t KbdCharIn(KBDKEYINFO* key, uint16_t wait, uint16_t handle);
