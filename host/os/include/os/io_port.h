// Port output, the one instruction that the program runs with I/O privilege.
#pragma once
#include <atomic>
#include <cstdint>

#include "os/display_bus.h"

// While one is set, every port write is also handed to it: the host's test seam that records
// them (os/io_port_seam.h).
using PortListener = void (*)(uint16_t port, uint8_t value);
extern std::atomic<PortListener> port_listener;

// Writes one byte to an I/O port of the machine at once: the only device behind the ports
// is the display adapter.
inline void io_out(uint16_t port, uint8_t value) {
  if (const PortListener listener = port_listener.load(std::memory_order_relaxed))
    listener(port, value);
  host::vga::port_bus.port_write(port, value);
}
