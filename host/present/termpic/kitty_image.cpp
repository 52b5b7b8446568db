// The screen's frame as one kitty image: its own pixels, compressed, placed in a box of cells.
#include "present/termpic/kitty_image.h"

#include <glib.h>
#include <zlib.h>

#include <vector>

#include "present/presenter.h"

namespace host::termpic {

std::string kitty_image(const uint8_t* rgb, int cols, int rows) {
  uLongf packed_size = compressBound(present::FRAME_BYTES);
  std::vector<Bytef> packed(packed_size);
  // The picture's large even areas pack well at the default level; higher ones only cost time.
  compress2(packed.data(), &packed_size, rgb, present::FRAME_BYTES, Z_DEFAULT_COMPRESSION);
  gchar* base64 = g_base64_encode(packed.data(), packed_size);
  const std::string payload(base64);
  g_free(base64);

  std::string out = "\x1b_Ga=T,f=24,o=z,s=" + std::to_string(vga::SCREEN_WIDTH) +
                    ",v=" + std::to_string(vga::SCREEN_HEIGHT) + ",c=" + std::to_string(cols) +
                    ",r=" + std::to_string(rows) + ",q=2,m=1\x1b\\";
  for (size_t start = 0; start < payload.size(); start += KITTY_CHUNK) {
    out += "\x1b_Gm=1;";
    out.append(payload, start, KITTY_CHUNK);
    out += "\x1b\\";
  }
  out += "\x1b_Gm=0\x1b\\";
  return out;
}

}  // namespace host::termpic
