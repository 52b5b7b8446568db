// Port output, the one instruction that the program runs with I/O privilege.
#pragma once
#include <atomic>
#include <cstdint>

#include "os/display_bus.h"

// In a program built for the port seam's test (MAZE_PORT_SEAM), every port write is also
// handed to the listener while one is set: the host's seam that records them
// (kernel/io_port_seam.h). The product is built without it, and its port writes test for nothing.
#if MAZE_PORT_SEAM
using PortListener = void (*)(uint16_t port, uint8_t value);
extern std::atomic<PortListener> port_listener;
#endif

// Writes one byte to an I/O port of the machine at once: the only device behind the ports
// is the display adapter.
inline void io_out(uint16_t port, uint8_t value) {
#if MAZE_PORT_SEAM
  if (const PortListener listener = port_listener.load(std::memory_order_relaxed))
    listener(port, value);
#endif
  host::vga::port_bus.port_write(port, value);
}
