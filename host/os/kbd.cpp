// The keyboard service.
#include "os/kbd.h"

uint16_t KbdCharIn(KBDKEYINFO* key, uint16_t, uint16_t) {
  *key = {0, 0};
  return 0;
}
