// The pixel writer's working values; the writer itself is inline (display/pixel.h).
#include "display/pixel.h"

uint8_t pixel_lock_status;
uint16_t pixel_offset;
uint8_t pixel_bit;
uint8_t latched;
