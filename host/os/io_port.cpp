// The machine's I/O ports: the only device behind them is the VGA adapter.
#include "os/io_port.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "os/io_port_seam.h"
#include "vga/adapter.h"

namespace {

// Carries each port write to the display adapter and, between start_recording() and
// stop_recording(), first appends it to a mutex-guarded list.
std::atomic<bool> recording{false};
std::mutex recorded_guard;
std::vector<io_port_seam::PortWrite> recorded;

}  // namespace

void io_out(uint16_t port, uint8_t value) {
  // Tested before the mutex is taken, so a write with recording off takes no lock here.
  if (recording.load(std::memory_order_relaxed)) {
    std::lock_guard lock(recorded_guard);
    recorded.push_back({port, value});
  }
  host::vga::adapter().port_write(port, value);
}

void io_port_seam::start_recording() {
  std::lock_guard lock(recorded_guard);
  // A second start without a stop drops the writes gathered so far.
  recorded.clear();
  recording = true;
}

std::vector<io_port_seam::PortWrite> io_port_seam::stop_recording() {
  std::lock_guard lock(recorded_guard);
  recording = false;
  return std::exchange(recorded, {});
}
