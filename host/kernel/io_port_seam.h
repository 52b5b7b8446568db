// Test seam of the port service: every port write recorded in its order.
#pragma once
#include <cstdint>
#include <vector>

namespace host::kernel::io_port_seam {

struct PortWrite {
  uint16_t port;
  uint8_t value;
  bool operator==(const PortWrite&) const = default;
};

// From now on every port write is recorded as well as carried out, until stop_recording(),
// which gives back what was written meanwhile.
void start_recording();
std::vector<PortWrite> stop_recording();

}  // namespace host::kernel::io_port_seam
