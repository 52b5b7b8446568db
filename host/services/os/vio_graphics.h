// The video services of the graphics mode: palette and colour registers, the window onto
// display memory, the screen lock, and the notices of screen switches and pop-ups.
#pragma once
#include <cstdint>

#include "os/display_bus.h"
#include "os/session_lock.h"

// Requests of VioSetState; the type field says which.
#pragma pack(push, 1)
// Palette registers first .. first + n - 1, for length (6 + 2 n) bytes.
struct VIOPALETTEREQUEST {
  uint16_t length;  // PALETTE_REQUEST_LENGTH for all 16 registers
  uint16_t type;    // STATE_PALETTE_REGISTERS
  uint16_t first;
  uint16_t values[16];
};
// count colour registers from first, read from a table of (red, green, blue) 6-bit triples.
struct VIOCOLOURREQUEST {
  uint16_t length;  // COLOUR_REQUEST_LENGTH
  uint16_t type;    // STATE_COLOUR_REGISTERS
  uint16_t first;
  uint16_t count;
  const uint8_t* table;  // the platform's far address; here a host pointer
};
// A window onto physical display memory; the system fills in the selector.
struct VIOPHYSBUF {
  uint32_t address;
  uint32_t length;
  uint16_t selector;
};
#pragma pack(pop)

constexpr uint16_t STATE_PALETTE_REGISTERS = 0;
constexpr uint16_t STATE_COLOUR_REGISTERS = 3;
constexpr uint16_t PALETTE_REQUEST_LENGTH = 38;
// The record's length on the original platform, whose far address takes four bytes.
constexpr uint16_t COLOUR_REQUEST_LENGTH = 12;

constexpr uint32_t VGA_WINDOW_ADDRESS = 0xA0000;
constexpr uint32_t VGA_WINDOW_LENGTH = 38400;

// VioScrLock's wait flag, and the status it returns.
constexpr uint16_t SCREEN_LOCK_NOWAIT = 0;
constexpr uint16_t SCREEN_LOCK_WAIT = 1;
constexpr uint8_t SCREEN_LOCKED = 0;
constexpr uint8_t SCREEN_NOT_LOCKED = 1;

// VioSavRedrawWait's request (0: notify of both saves and redraws) and notices.
constexpr uint16_t NOTIFY_SAVE_AND_REDRAW = 0;
constexpr uint16_t NOTICE_SAVE = 0;
constexpr uint16_t NOTICE_REDRAW = 1;
// VioModeWait's request (0: the mode must be set again after a pop-up) and notice.
constexpr uint16_t NOTIFY_MODE_RESET = 0;
constexpr uint16_t NOTICE_MODE_RESET = 0;

// Results other than 0.
constexpr uint16_t VIO_BAD_REQUEST = 1;   // a record or request this system does not know
constexpr uint16_t VIO_MODE_REFUSED = 2;  // the display cannot show this mode now

uint16_t VioSetState(const void* request, uint16_t handle);
uint16_t VioGetPhysBuf(VIOPHYSBUF* buffer, uint16_t reserved);

// What a far pointer to the display memory window is on the original machine:
// `window[offset]` reads or writes one byte through the adapter, `window.quad(offset)` four
// bytes at offsets offset..offset + 3 (the lowest address first, each a byte access of its
// own). A window is a handle to the adapter; the accesses are the adapter's own.
class ScreenWindow {
 public:
  // One access of a uint8_t or uint32_t at an offset: a read as it converts to the value,
  // a write as it is assigned one.
  template <typename Value>
  class Access {
   public:
    operator Value() const {
      Value value = 0;
      for (int i = 0; i < static_cast<int>(sizeof(Value)); ++i)
        value = static_cast<Value>(value | static_cast<Value>(bus_->read(offset_ + i)) << (8 * i));
      return value;
    }
    Access& operator=(Value value) {
      for (int i = 0; i < static_cast<int>(sizeof(Value)); ++i)
        bus_->write(offset_ + i, static_cast<uint8_t>(value >> (8 * i)));
      return *this;
    }

   private:
    friend class ScreenWindow;
    Access(host::vga::Bus* bus, int offset) : bus_(bus), offset_(offset) {}
    host::vga::Bus* bus_;
    int offset_;
  };

  ScreenWindow() = default;
  explicit ScreenWindow(host::vga::Bus& bus) : bus_(&bus) {}

  Access<uint8_t> operator[](int offset) const { return {bus_, offset}; }
  Access<uint32_t> quad(int offset) const { return {bus_, offset}; }

 private:
  host::vga::Bus* bus_ = nullptr;
};

// The window a selector from VioGetPhysBuf gives access to; any other selector gives a
// window without memory, and an access through it faults.
ScreenWindow window_of(uint16_t selector);

// While the lock is held, the screen is not switched away. A request made while it is
// away returns once it is back and redrawn. Inline: the pixel writer calls both per pixel.
inline uint16_t VioScrLock(uint16_t wait, uint8_t* status, uint16_t) {
  *status = host::session::lock(wait == SCREEN_LOCK_WAIT) ? SCREEN_LOCKED : SCREEN_NOT_LOCKED;
  return 0;
}
inline uint16_t VioScrUnLock(uint16_t) {
  host::session::unlock();
  return 0;
}

// Waits for the next notice: NOTICE_SAVE before the screen is taken away, NOTICE_REDRAW after
// it is given back. The switch goes on when the thread calls again, so it calls again once
// its save or redraw is done. The first thread to wait is the session's; any other thread
// is never told, nor is the first once a text mode has been set.
// When the session ends, the waiting thread (one from Dos16CreateThread) ends instead.
uint16_t VioSavRedrawWait(uint16_t request, uint16_t* notice, uint16_t reserved);
// Waits until a pop-up has ended and the program must set its mode again; the screen is
// the program's again when the thread calls once more. Ends the thread as the one above.
uint16_t VioModeWait(uint16_t request, uint16_t* notice, uint16_t reserved);
