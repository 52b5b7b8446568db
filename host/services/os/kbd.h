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

// Result of KbdCharIn with IO_NOWAIT when no key is waiting.
constexpr uint16_t KBD_NO_KEY = 1;

// With no keyboard at all (no terminal, no window) a read returns at once a key without a
// character (0, scan code 0), so that a run from a script never waits for one.
uint16_t KbdCharIn(KBDKEYINFO* key, uint16_t wait, uint16_t handle);
