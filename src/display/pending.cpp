// Placeholder display until the graphics mode is built: the mode is never available.
#include "display/display.h"

bool enter_graphics() { return false; }
void leave_graphics() {}
void put_pixel(int16_t, int16_t, int16_t) {}
void port_out(uint16_t, uint16_t) {}
void paint_quads(int16_t, const int16_t*, int16_t, const int16_t*, int32_t, const float*,
                 const float*, double, double, double, double, const uint8_t*, const uint8_t*,
                 int16_t) {}
