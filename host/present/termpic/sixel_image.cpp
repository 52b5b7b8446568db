// Encodes the frame as sixels: registers for its colours, each band of six rows colour by colour.
#include "present/termpic/sixel_image.h"

#include <algorithm>
#include <array>
#include <vector>

#include "present/presenter.h"

namespace host::termpic {
namespace {

constexpr int MAX_REGISTERS = 256;

// The frame's pixels as register numbers, and the registers' colours.
struct IndexedFrame {
  std::vector<uint8_t> index = std::vector<uint8_t>(vga::SCREEN_WIDTH * vga::SCREEN_HEIGHT);
  std::vector<uint32_t> colours;  // 0xRRGGBB per register
};

IndexedFrame indexed(const uint8_t* rgb) {
  IndexedFrame frame;
  uint32_t last_colour = 0xFFFFFFFF;
  uint8_t last_index = 0;
  for (int p = 0; p < vga::SCREEN_WIDTH * vga::SCREEN_HEIGHT; ++p) {
    const uint8_t* px = rgb + 3 * p;
    const uint32_t colour = uint32_t{px[0]} << 16 | uint32_t{px[1]} << 8 | px[2];
    // Neighbours mostly share their colour: the last one found is tried first.
    if (colour != last_colour) {
      const auto found = std::find(frame.colours.begin(), frame.colours.end(), colour);
      if (found != frame.colours.end()) {
        last_index = static_cast<uint8_t>(found - frame.colours.begin());
      } else if (frame.colours.size() < MAX_REGISTERS) {
        last_index = static_cast<uint8_t>(frame.colours.size());
        frame.colours.push_back(colour);
      } else {
        last_index = MAX_REGISTERS - 1;
      }
      last_colour = colour;
    }
    frame.index[p] = last_index;
  }
  return frame;
}

void append_number(std::string& out, int n) {
  char digits[12];
  int length = 0;
  do {
    digits[length++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (length > 0) out += digits[--length];
}

// A band's line for one register: its sixel characters column by column, a run of the same
// character sent as "!count" and the character once it is longer than three.
struct BandLine {
  std::string text;
  int next_col = 0;  // the first column not yet added
  char run_char = 0;
  int run_length = 0;

  void flush() {
    if (run_length > 3) {
      text += '!';
      append_number(text, run_length);
      text += run_char;
    } else {
      text.append(static_cast<size_t>(run_length), run_char);
    }
    run_length = 0;
  }
  void add(char ch, int count) {
    if (ch != run_char) {
      if (run_length > 0) flush();
      run_char = ch;
    }
    run_length += count;
  }
  // Bits `bits` of this register at column `col`; the columns skipped since show nothing.
  void put(int col, unsigned bits) {
    if (col > next_col) add('?', col - next_col);
    add(static_cast<char>('?' + bits), 1);
    next_col = col + 1;
  }
};

constexpr int BAND_ROWS = 6;

// Which frame column each column of the image shows.
std::vector<int> source_columns(int width) {
  std::vector<int> source_col(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x)
    source_col[static_cast<size_t>(x)] = static_cast<int>(int64_t{x} * vga::SCREEN_WIDTH / width);
  return source_col;
}

// Pixel aspect 1:1, the background left as it is, then the size and the registers.
void append_start(std::string& out, int width, int height, const std::vector<uint32_t>& colours) {
  out += "\x1bP0;1;0q\"1;1;";
  append_number(out, width);
  out += ';';
  append_number(out, height);
  for (size_t r = 0; r < colours.size(); ++r) {
    out += '#';
    append_number(out, static_cast<int>(r));
    out += ";2";
    for (const int shift : {16, 8, 0}) {
      out += ';';
      append_number(out, static_cast<int>(((colours[r] >> shift & 0xFF) * 100 + 127) / 255));
    }
  }
}

// The registers of one frame column within a band, each once, with the rows it covers as bits.
struct ColumnRegisters {
  std::array<uint8_t, BAND_ROWS> registers{};
  std::array<unsigned, BAND_ROWS> bits{};
  int count = 0;
};

ColumnRegisters column_registers(const uint8_t* const rows[], int band_rows, int sx) {
  ColumnRegisters column;
  for (int k = 0; k < band_rows; ++k) {
    const uint8_t r = rows[k][sx];
    int m = 0;
    while (m < column.count && column.registers[static_cast<size_t>(m)] != r) ++m;
    if (m == column.count) {
      column.registers[static_cast<size_t>(column.count)] = r;
      ++column.count;
    }
    column.bits[static_cast<size_t>(m)] |= 1u << k;
  }
  return column;
}

// The band of rows from `band` on, column by column, into the lines of its registers; `used`
// gets the registers in the order they first appear.
void draw_band(const IndexedFrame& frame, const std::vector<int>& source_col, int band, int height,
               std::vector<BandLine>& lines, std::vector<int>& used) {
  const int band_rows = std::min(BAND_ROWS, height - band);
  const uint8_t* rows[BAND_ROWS];
  for (int k = 0; k < band_rows; ++k)
    rows[k] =
        frame.index.data() +
        static_cast<size_t>(int64_t{band + k} * vga::SCREEN_HEIGHT / height) * vga::SCREEN_WIDTH;
  ColumnRegisters column;
  int last_sx = -1;
  for (int x = 0; x < static_cast<int>(source_col.size()); ++x) {
    const int sx = source_col[static_cast<size_t>(x)];
    // Kept while the columns show the same frame column.
    if (sx != last_sx) {
      last_sx = sx;
      column = column_registers(rows, band_rows, sx);
    }
    for (int m = 0; m < column.count; ++m) {
      const uint8_t r = column.registers[static_cast<size_t>(m)];
      BandLine& line = lines[r];
      if (line.next_col == 0 && line.run_length == 0) used.push_back(r);
      line.put(x, column.bits[static_cast<size_t>(m)]);
    }
  }
}

// The band's lines one after another, and what leads to the next band if `more_bands`; the
// lines and `used` are left empty for it.
void append_band(std::string& out, std::vector<BandLine>& lines, std::vector<int>& used,
                 bool more_bands) {
  for (size_t u = 0; u < used.size(); ++u) {
    BandLine& line = lines[static_cast<size_t>(used[u])];
    // What follows the register's last column shows nothing and is left out.
    line.flush();
    out += '#';
    append_number(out, used[u]);
    out += line.text;
    // The next register from the band's start again, or the next band.
    if (u + 1 < used.size()) out += '$';
    else if (more_bands) out += '-';
    line = BandLine{};
  }
  used.clear();
}

}  // namespace

void fit_sixel_size(int& width, int& height, int limit_width, int limit_height) {
  if (width <= limit_width && height <= limit_height) return;
  // The tighter of the two limits decides; the other side shrinks by the same factor.
  if (static_cast<int64_t>(limit_width) * height <= static_cast<int64_t>(limit_height) * width) {
    height = static_cast<int>(static_cast<int64_t>(height) * limit_width / width);
    width = limit_width;
  } else {
    width = static_cast<int>(static_cast<int64_t>(width) * limit_height / height);
    height = limit_height;
  }
  width = std::max(width, 1);
  height = std::max(height, 1);
}

std::string sixel_image(const uint8_t* rgb, int width, int height) {
  const IndexedFrame frame = indexed(rgb);
  const std::vector<int> source_col = source_columns(width);
  std::string out;
  append_start(out, width, height, frame.colours);
  std::vector<BandLine> lines(frame.colours.size());
  std::vector<int> used;
  for (int band = 0; band < height; band += BAND_ROWS) {
    draw_band(frame, source_col, band, height, lines, used);
    append_band(out, lines, used, band + BAND_ROWS < height);
  }
  out += "\x1b\\";
  return out;
}

}  // namespace host::termpic
