// The adapter's port decoding, write modes and picture, and the processor's ports and
// window that reach it.
#include "vga/adapter.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "os/io_port.h"
#include "os/io_port_seam.h"
#include "os/vio_graphics.h"

namespace host::vga {

void Adapter::port_write(uint16_t port, uint8_t value) {
  switch (port) {
    case SEQUENCER_INDEX_PORT: sequencer_.select(value); break;
    case SEQUENCER_DATA_PORT: sequencer_.write(value); break;
    case GRAPHICS_INDEX_PORT: graphics_.select(value); break;
    case GRAPHICS_DATA_PORT: graphics_.write(value); break;
    default: break;
  }
}

uint8_t Adapter::read(int offset) {
  if (offset < 0 || offset >= PLANE_BYTES) return 0;
  planes_.load_latches(offset);
  return planes_.latch(graphics_.read_map());
}

// Write mode 0 writes the processor byte itself, write mode 2 bit p of it to every bit of
// plane p; in both, bits the Bit Mask excludes keep the latched value. This adapter has no
// other write mode in use: in modes 1 and 3 a plane keeps its latch.
uint8_t Adapter::written_byte(int plane, uint8_t value) const {
  uint8_t data;
  switch (graphics_.write_mode()) {
    case 0: data = value; break;
    case 2: data = (value >> plane) & 1 ? 0xFF : 0x00; break;
    default: return planes_.latch(plane);
  }
  const uint8_t mask = graphics_.bit_mask();
  return static_cast<uint8_t>((data & mask) | (planes_.latch(plane) & ~mask));
}

void Adapter::write(int offset, uint8_t value) {
  if (offset < 0 || offset >= PLANE_BYTES) return;
  for (int plane = 0; plane < PLANE_COUNT; ++plane) {
    if (sequencer_.map_mask() & (1 << plane)) {
      planes_.set_byte(plane, offset, written_byte(plane, value));
    }
  }
  changed();
}

void Adapter::mode_set() {
  sequencer_.reset();
  graphics_.reset();
  palette_.reset();
  colours_.reset();
  planes_.clear();
  changed();
}

void Adapter::set_palette(int index, uint8_t value) {
  palette_.set(index, value);
  changed();
}

void Adapter::set_colour(int index, Colour colour) {
  colours_.set(index, colour);
  changed();
}

uint8_t Adapter::pixel_index(int x, int y) const {
  const int offset = y * BYTES_PER_LINE + x / 8;
  const int bit = 0x80 >> (x % 8);
  uint8_t index = 0;
  for (int plane = 0; plane < PLANE_COUNT; ++plane) {
    if (planes_.byte(plane, offset) & bit) index |= static_cast<uint8_t>(1 << plane);
  }
  return index;
}

Colour Adapter::pixel_colour(int x, int y) const {
  return colours_.get(palette_.colour_register(pixel_index(x, y)));
}

Adapter& adapter() {
  static Adapter* const machine = new Adapter;  // never destroyed: threads may outlive main
  return *machine;
}

}  // namespace host::vga

namespace {

std::atomic<bool> recording_ports{false};
std::mutex recorded_guard;
std::vector<io_port_seam::PortWrite> recorded_ports;

}  // namespace

// The machine's I/O ports: the only device behind them is the adapter.
void io_out(uint16_t port, uint8_t value) {
  if (recording_ports.load(std::memory_order_relaxed)) {
    std::lock_guard lock(recorded_guard);
    recorded_ports.push_back({port, value});
  }
  host::vga::adapter().port_write(port, value);
}

void io_port_seam::start_recording() {
  std::lock_guard lock(recorded_guard);
  recorded_ports.clear();
  recording_ports = true;
}

std::vector<io_port_seam::PortWrite> io_port_seam::stop_recording() {
  std::lock_guard lock(recorded_guard);
  recording_ports = false;
  return std::exchange(recorded_ports, {});
}

// The window's accesses live beside the adapter's, so that a byte access is one call.
template <typename Value>
ScreenWindow::Access<Value>::operator Value() const {
  Value value = 0;
  for (int i = 0; i < static_cast<int>(sizeof(Value)); ++i)
    value = static_cast<Value>(value | static_cast<Value>(adapter_->read(offset_ + i)) << (8 * i));
  return value;
}

template <typename Value>
ScreenWindow::Access<Value>& ScreenWindow::Access<Value>::operator=(Value value) {
  for (int i = 0; i < static_cast<int>(sizeof(Value)); ++i)
    adapter_->write(offset_ + i, static_cast<uint8_t>(value >> (8 * i)));
  return *this;
}

template class ScreenWindow::Access<uint8_t>;
template class ScreenWindow::Access<uint32_t>;
