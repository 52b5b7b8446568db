// The port service's test seam: every port write recorded in its order.
#include "kernel/io_port_seam.h"

#include <mutex>
#include <utility>

#include "os/io_port.h"

namespace {

// Logs port writes by hanging `record` on the port listener between start and stop, with the log
// itself under one mutex.
std::mutex recorded_guard;
std::vector<host::kernel::io_port_seam::PortWrite> recorded_ports;

void record(uint16_t port, uint8_t value) {
  std::lock_guard lock(recorded_guard);
  recorded_ports.push_back({port, value});
}

}  // namespace

constinit std::atomic<PortListener> port_listener{nullptr};

void host::kernel::io_port_seam::start_recording() {
  std::lock_guard lock(recorded_guard);
  // A second start without a stop between them drops what was recorded so far.
  recorded_ports.clear();
  port_listener = record;
}

std::vector<host::kernel::io_port_seam::PortWrite> host::kernel::io_port_seam::stop_recording() {
  std::lock_guard lock(recorded_guard);
  port_listener = nullptr;
  return std::exchange(recorded_ports, {});
}
