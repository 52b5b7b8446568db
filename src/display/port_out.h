// The program's one routine with I/O privilege: every write to a VGA register port goes through it.
#pragma once
#include <cstdint>

#include "os/io_port.h"

// Writes the low byte of value to the I/O port.
inline void port_out(uint16_t port, uint16_t value) {
  io_out(port, static_cast<uint8_t>(value & 0xFF));
}
