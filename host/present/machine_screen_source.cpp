// The machine's own text screen and adapter as the source of a screen frame.
#include "present/screen_frame.h"

#include "text/machine_text.h"
#include "vga/picture.h"

namespace host::present {

ScreenSource machine_screen_source() {
  return {[] { return text::machine_text_screen().snapshot(); }, screen_version,
          [](std::vector<uint8_t>& indices, ScreenPalette& palette) {
            const vga::Adapter& adapter = vga::adapter();
            indices = vga::index_picture(adapter);
            palette = vga::shown_palette(adapter);
          }};
}

}  // namespace host::present
