// The keyboard service over the session's keyboard.
#include "os/kbd.h"

#include "input/keyboard.h"

// Takes one key from the session's keyboard, waiting only for IO_WAIT; without a key it zeroes the
// record and returns KBD_NO_KEY.
uint16_t KbdCharIn(KBDKEYINFO* key, uint16_t wait, uint16_t) {
  const host::input::KeyWait waits =
      wait == IO_WAIT ? host::input::KeyWait::until_typed : host::input::KeyWait::none;
  const std::optional<host::input::Key> next = host::input::keyboard().next_key(waits);
  if (!next) {
    *key = {0, 0};
    return KBD_NO_KEY;
  }
  *key = {next->char_code, next->scan_code};
  return 0;
}
