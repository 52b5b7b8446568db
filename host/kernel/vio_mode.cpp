// Reading and setting the display mode: the text mode of the session's screen, or the graphics
// mode.
#include <algorithm>
#include <cstring>

#include "kernel/graphics_mode.h"
#include "os/vio.h"
#include "text/machine_text.h"

namespace {

// Error code of a mode this display cannot set.
constexpr uint16_t ERROR_VIO_MODE = 355;

// The text mode at the screen's size, in 9 x 16 character cells.
VIOMODEINFO text_mode() {
  const host::text::TextScreen& screen = host::text::machine_text_screen();
  VIOMODEINFO mode{};
  mode.length = sizeof(VIOMODEINFO);
  mode.type = VGMT_OTHER;
  mode.colour_bits = 4;
  mode.text_cols = static_cast<uint16_t>(screen.cols());
  mode.text_rows = static_cast<uint16_t>(screen.rows());
  mode.h_res = static_cast<uint16_t>(mode.text_cols * 9);
  mode.v_res = static_cast<uint16_t>(mode.text_rows * 16);
  return mode;
}

}  // namespace

uint16_t VioGetMode(VIOMODEINFO* mode, uint16_t) {
  // Only the first `length` bytes are filled in; the length itself stays as given.
  const VIOMODEINFO current =
      host::kernel::graphics_mode_on() ? host::kernel::graphics_mode_record() : text_mode();
  const size_t wanted = std::min<size_t>(mode->length, sizeof(VIOMODEINFO));
  if (wanted > sizeof(mode->length))
    std::memcpy(reinterpret_cast<uint8_t*>(mode) + sizeof(mode->length),
                reinterpret_cast<const uint8_t*>(&current) + sizeof(mode->length),
                wanted - sizeof(mode->length));
  return 0;
}

uint16_t VioSetMode(VIOMODEINFO* mode, uint16_t) {
  if (host::kernel::is_graphics_record(*mode)) return host::kernel::set_graphics_mode(*mode);
  if (mode->length < 3) return ERROR_VIO_MODE;
  host::kernel::end_graphics_mode();
  return 0;
}
