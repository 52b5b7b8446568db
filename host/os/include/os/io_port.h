// Port output, the one instruction that the program runs with I/O privilege.
#pragma once
#include <cstdint>

#include "os/display_bus.h"

// Writes one byte to an I/O port of the machine at once: the only device behind the ports
// is the display adapter.
inline void io_out(uint16_t port, uint8_t value) { host::vga::port_bus.port_write(port, value); }
