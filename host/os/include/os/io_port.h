// Port output, the one instruction that the program runs with I/O privilege.
#pragma once
#include <cstdint>

// Writes one byte to an I/O port of the machine at once.
void io_out(uint16_t port, uint8_t value);
