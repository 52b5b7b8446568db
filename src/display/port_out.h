// The program's one routine with I/O privilege: every write to a VGA register port goes through it.
#pragma once
#include <cstdint>

// Writes the low byte of value to the I/O port.
void port_out(uint16_t port, uint16_t value);
