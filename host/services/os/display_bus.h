// The display adapter as the processor's bus reaches it: the registers behind its I/O ports,
// the latches, and the four bit planes behind the display memory window.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>

// Everything here is inline, so that a port write or a window access costs what the
// instruction would: io_out and ScreenWindow are the program's only way in. The rest of the
// adapter (palette, colour registers, the picture) is the host's own, in vga/adapter.h.
namespace host::vga {

// The graphics screen in pixels; each plane holds one bit of every pixel, eight to a byte.
constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int PLANE_COUNT = 4;
constexpr int BYTES_PER_LINE = SCREEN_WIDTH / 8;
constexpr int PLANE_BYTES = BYTES_PER_LINE * SCREEN_HEIGHT;

constexpr uint16_t SEQUENCER_INDEX_PORT = 0x3C4;
constexpr uint16_t SEQUENCER_DATA_PORT = 0x3C5;
constexpr uint8_t MAP_MASK_INDEX = 2;

constexpr uint16_t GRAPHICS_INDEX_PORT = 0x3CE;
constexpr uint16_t GRAPHICS_DATA_PORT = 0x3CF;
constexpr uint8_t READ_MAP_SELECT_INDEX = 4;
constexpr uint8_t GRAPHICS_MODE_INDEX = 5;
constexpr uint8_t BIT_MASK_INDEX = 8;

// Register files: a write through the data port lands in the register the index selects,
// one store with no decoding, and the modelled registers are read out with their valid bits.
// Registers this adapter does not model keep what was written and affect nothing.
using RegisterFile = std::array<uint8_t, 256>;

// The sequencer's registers, of which this adapter models the Map Mask.
class Sequencer {
 public:
  void select(uint8_t index) { index_ = index; }
  void write(uint8_t value) { registers_[index_] = value; }
  // Bit p set: processor writes reach plane p.
  uint8_t map_mask() const { return registers_[MAP_MASK_INDEX] & ALL_PLANES; }
  void reset() { *this = Sequencer{}; }

  static constexpr uint8_t ALL_PLANES = 0x0F;

 private:
  uint8_t index_ = 0;
  RegisterFile registers_ = [] {
    RegisterFile r{};
    r[MAP_MASK_INDEX] = ALL_PLANES;
    return r;
  }();
};

// The graphics controller's registers that this adapter models: Bit Mask, Graphics Mode and
// Read Map Select. Set/Reset, rotation and the logical operations stay at "data unchanged".
class GraphicsController {
 public:
  void select(uint8_t index) { index_ = index; }
  void write(uint8_t value) { registers_[index_] = value; }
  // Bits 0 and 1 of the Graphics Mode register.
  uint8_t write_mode() const { return registers_[GRAPHICS_MODE_INDEX] & 0x03; }
  // Bit set: processor writes may change that bit of each plane; clear: the latch is kept.
  uint8_t bit_mask() const { return registers_[BIT_MASK_INDEX]; }
  // The plane a processor read returns.
  uint8_t read_map() const { return registers_[READ_MAP_SELECT_INDEX] & 0x03; }
  void reset() { *this = GraphicsController{}; }

 private:
  uint8_t index_ = 0;
  RegisterFile registers_ = [] {
    RegisterFile r{};
    r[BIT_MASK_INDEX] = 0xFF;
    return r;
  }();
};

// The four planes side by side: one 32-bit cell per byte offset, whose byte p (bits 8p to
// 8p + 7) is plane p's byte there, so that the four latches load in one read and the four
// planes take a write in one store. Cells are read by presenters on other threads while the
// program writes them, hence atomic; a picture read during painting may mix old and new cells.
// In WebAssembly, where every atomic access is sequentially consistent at the same cost, the
// cells are ordered so too, as the version's cheaper count below relies on.
#ifdef __EMSCRIPTEN__
constexpr std::memory_order CELL_ORDER = std::memory_order_seq_cst;
#else
constexpr std::memory_order CELL_ORDER = std::memory_order_relaxed;
#endif

class PlaneMemory {
 public:
  uint32_t cell(int offset) const { return cells_[offset].load(CELL_ORDER); }
  void set_cell(int offset, uint32_t planes) { cells_[offset].store(planes, CELL_ORDER); }
  uint8_t byte(int plane, int offset) const {
    return static_cast<uint8_t>(cell(offset) >> (8 * plane));
  }

  // A processor read of the window loads each latch with that byte of its plane.
  void load_latches(int offset) { latches_ = cell(offset); }
  uint32_t latches() const { return latches_; }
  uint8_t latch(int plane) const { return static_cast<uint8_t>(latches_ >> (8 * plane)); }

  void clear() {
    for (auto& c : cells_) c.store(0, std::memory_order_relaxed);
    latches_ = 0;
  }

 private:
  std::array<std::atomic<uint32_t>, PLANE_BYTES> cells_{};
  uint32_t latches_ = 0;
};

// For each four-bit value, the cell with byte p all ones where bit p is set: the planes a
// Map Mask enables, or what write mode 2 makes of a colour.
constexpr std::array<uint32_t, 16> PLANE_MASKS = [] {
  std::array<uint32_t, 16> cells{};
  for (int bits = 0; bits < 16; ++bits) {
    for (int plane = 0; plane < PLANE_COUNT; ++plane) {
      if (bits & (1 << plane)) cells[bits] |= 0xFFu << (8 * plane);
    }
  }
  return cells;
}();

// The adapter's processor side: port decoding, the window's reads and writes through the
// write modes, and the version that tells presenters the picture may have changed.
// Registers and latches are used by one thread at a time: the one that holds the screen
// (the session's lock hands it from thread to thread). So does the version's one writer.
class Bus {
 public:
  constexpr Bus() = default;

  // One byte written to an I/O port; ports the adapter does not decode are ignored.
  void port_write(uint16_t port, uint8_t value) {
    switch (port) {
      case SEQUENCER_INDEX_PORT: sequencer_.select(value); break;
      case SEQUENCER_DATA_PORT: sequencer_.write(value); break;
      case GRAPHICS_INDEX_PORT: graphics_.select(value); break;
      case GRAPHICS_DATA_PORT: graphics_.write(value); break;
      default: break;
    }
  }

  // A processor byte access at an offset of the window. A read loads the latches and
  // returns the plane chosen by Read Map Select; a write goes through the write mode.
  // Offsets past the window's last byte reach no memory: reads give 0, writes are dropped.
  uint8_t read(int offset) {
    if (offset < 0 || offset >= PLANE_BYTES) return 0;
    planes_.load_latches(offset);
    return planes_.latch(graphics_.read_map());
  }

  // Write mode 0 writes the processor byte itself to every plane, write mode 2 bit p of it
  // to every bit of plane p; in both, bits the Bit Mask excludes keep the latched value.
  // This adapter has no other write mode in use: in modes 1 and 3 a plane takes its latch.
  // Planes the Map Mask leaves out keep what they hold.
  void write(int offset, uint8_t value) {
    if (offset < 0 || offset >= PLANE_BYTES) return;
    const uint32_t latches = planes_.latches();
    uint32_t data;
    switch (graphics_.write_mode()) {
      case 0: data = value * EVERY_PLANE; break;
      case 2: data = PLANE_MASKS[value & 0x0F]; break;
      default: data = latches; break;
    }
    const uint32_t mask = graphics_.bit_mask() * EVERY_PLANE;
    const uint32_t written = (data & mask) | (latches & ~mask);
    const uint32_t enabled = PLANE_MASKS[sequencer_.map_mask()];
    planes_.set_cell(offset, (written & enabled) | (planes_.cell(offset) & ~enabled));
    changed();
  }

  const PlaneMemory& planes() const { return planes_; }
  const Sequencer& sequencer() const { return sequencer_; }
  const GraphicsController& graphics() const { return graphics_; }
  // Moves whenever the picture shown may have changed; any thread may read it.
  uint64_t version() const {
    const uint64_t version = version_.load(std::memory_order_relaxed);
#ifdef __EMSCRIPTEN__
    read_since_change_.store(true);
#endif
    return version;
  }

 protected:
  // Only the thread that holds the screen writes: a plain store of the next value will do.
  // WebAssembly's atomic stores are all full barriers, too dear for every pixel: there the
  // version moves only at the first change since a reader read it. That is enough, since the
  // cells, the mark and the version are all sequentially consistent there: a reader marks its
  // read after taking the version and before reading the picture, so a change it may have
  // missed marks after that mark, and either finds it and moves the version or follows a
  // change that did.
  void changed() {
#ifdef __EMSCRIPTEN__
    if (!read_since_change_.load()) return;
    read_since_change_.store(false);
#endif
    version_.store(version_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  }

  static constexpr uint32_t EVERY_PLANE = 0x01010101u;

  PlaneMemory planes_;
  Sequencer sequencer_;
  GraphicsController graphics_;

 private:
  std::atomic<uint64_t> version_{0};
#ifdef __EMSCRIPTEN__
  mutable std::atomic<bool> read_since_change_{true};
#endif
};

// The machine's one adapter as its I/O ports reach it (the host's vga::adapter()).
extern Bus& port_bus;

}  // namespace host::vga
