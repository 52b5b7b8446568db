// A PNG encoder for pictures made of long runs of one colour: each row's runs become one
// deflate block's codes directly, with no search for matches.
#include "print/png_runs.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstddef>

namespace print {
namespace {

// Deflate's fixed Huffman code for the literals and lengths 0 to 287, and its five-bit
// distance codes, bit-reversed to be written lowest bit first.
struct Code {
  uint16_t bits;
  uint8_t length;
};

constexpr uint16_t reversed(uint16_t bits, int length) {
  uint16_t result = 0;
  for (int i = 0; i < length; ++i) result = static_cast<uint16_t>(result << 1 | (bits >> i & 1));
  return result;
}

constexpr std::array<Code, 288> fixed_literal_codes() {
  std::array<Code, 288> codes{};
  for (int symbol = 0; symbol < 288; ++symbol) {
    int base_code = 0x30, length = 8, first = 0;
    if (symbol >= 280) base_code = 0xC0, length = 8, first = 280;
    else if (symbol >= 256) base_code = 0, length = 7, first = 256;
    else if (symbol >= 144) base_code = 0x190, length = 9, first = 144;
    codes[symbol] = {reversed(static_cast<uint16_t>(base_code + symbol - first), length),
                     static_cast<uint8_t>(length)};
  }
  return codes;
}
constexpr std::array<Code, 288> LITERAL_CODES = fixed_literal_codes();
constexpr int END_OF_BLOCK = 256;

// A match length's symbol and extra bits: the lengths 3 to 258 in the 29 ranges of the format.
struct LengthCode {
  Code symbol;
  uint8_t extra_length;
  uint8_t extra;
};
constexpr std::array<LengthCode, 259> length_codes() {
  constexpr int BASES[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  constexpr int EXTRA[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  std::array<LengthCode, 259> codes{};
  for (int range = 0; range < 29; ++range)
    for (int length = BASES[range]; length < BASES[range] + (1 << EXTRA[range]) && length <= 258;
         ++length)
      codes[length] = {LITERAL_CODES[257 + range], static_cast<uint8_t>(EXTRA[range]),
                       static_cast<uint8_t>(length - BASES[range])};
  return codes;
}
constexpr std::array<LengthCode, 259> LENGTH_CODES = length_codes();
constexpr int MIN_MATCH = 3, MAX_MATCH = 258;

// Bits gathered lowest first into a row's worth of room, then appended to the stream a row
// at a time; the bits of a byte not yet whole wait for the next row.
class BitWriter {
 public:
  BitWriter(std::vector<uint8_t>& out, size_t row_room) : out_(out), room_(row_room + 8) {}
  void put(uint32_t bits, int length) {
    pending_ |= static_cast<uint64_t>(bits) << count_;
    count_ += length;
    if (count_ >= 32) {
      for (int i = 0; i < 4; ++i) room_[used_++] = static_cast<uint8_t>(pending_ >> (8 * i));
      pending_ >>= 32;
      count_ -= 32;
    }
  }
  void put(Code code) { put(code.bits, code.length); }
  void end_row() {
    out_.insert(out_.end(), room_.begin(), room_.begin() + static_cast<ptrdiff_t>(used_));
    used_ = 0;
  }
  // Pads the last byte with zeros.
  void flush() {
    for (; count_ > 0; count_ -= 8, pending_ >>= 8) room_[used_++] = static_cast<uint8_t>(pending_);
    count_ = 0;
    end_row();
  }

 private:
  std::vector<uint8_t>& out_;
  std::vector<uint8_t> room_;
  size_t used_ = 0;
  uint64_t pending_ = 0;
  int count_ = 0;
};

// The zlib stream's Adler-32 checksum, taken a run at a time. `times` copies of a pattern of
// bytes c0 .. c(p-1) add times * sum(c) to the first sum and, to the second, what those bytes
// add one by one: p * a for each copy, the growth of a inside the runs, and each copy's own
// weighted sum of (p - i) * ci. A single copy is added as the bytes themselves; the sums are
// reduced before they could overflow.
class Adler32 {
 public:
  void add(const uint8_t* pattern, int length, uint64_t times) {
    if (times == 1) {
      for (int i = 0; i < length; ++i) {
        a_ += pattern[i];
        b_ += a_;
      }
      if (++unreduced_ == MAX_UNREDUCED) reduce();
      return;
    }
    reduce();
    uint64_t sum = 0, weighted = 0;
    for (int i = 0; i < length; ++i) {
      sum += pattern[i];
      weighted += static_cast<uint64_t>(length - i) * pattern[i];
    }
    b_ = (b_ + times * length * a_ + length * sum * (times * (times - 1) / 2) + times * weighted) %
         MOD;
    a_ = (a_ + times * sum) % MOD;
  }
  uint32_t value() {
    reduce();
    return static_cast<uint32_t>(b_ << 16 | a_);
  }

 private:
  static constexpr uint64_t MOD = 65521;
  // Single copies of at most three bytes between reductions: far below 2^64 for both sums.
  static constexpr int MAX_UNREDUCED = 1 << 20;
  void reduce() {
    a_ %= MOD;
    b_ %= MOD;
    unreduced_ = 0;
  }
  uint64_t a_ = 1, b_ = 0;
  int unreduced_ = 0;
};

// `count` bytes that repeat the `distance` bytes before them, as matches of at most 258; a
// last one or two (grey only: with three channels the count is a multiple of 3, as 258 is)
// are written as the literal they repeat.
void put_repeats(BitWriter& bits, int count, int distance, uint8_t last_literal) {
  const Code distance_code = {reversed(static_cast<uint16_t>(distance - 1), 5), 5};
  for (; count >= MIN_MATCH; count -= std::min(count, MAX_MATCH)) {
    const LengthCode& length = LENGTH_CODES[std::min(count, MAX_MATCH)];
    bits.put(length.symbol);
    bits.put(length.extra, length.extra_length);
    bits.put(distance_code);
  }
  for (; count > 0; --count) bits.put(LITERAL_CODES[last_literal]);
}

void put_u32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Ends the chunk that open_chunk began at `length_at`: its data are the bytes from there to
// the end of `out`; writes their length and the checksum of its type and data.
void close_chunk(std::vector<uint8_t>& out, size_t length_at) {
  const size_t data_at = length_at + 8;
  const auto length = static_cast<uint32_t>(out.size() - data_at);
  for (int i = 0; i < 4; ++i) out[length_at + i] = static_cast<uint8_t>(length >> (24 - 8 * i));
  put_u32(out, static_cast<uint32_t>(crc32(0, out.data() + length_at + 4, length + 4)));
}

// Begins a chunk of the given type, its length left to close_chunk; returns where it begins.
size_t open_chunk(std::vector<uint8_t>& out, const char (&type)[5]) {
  const size_t length_at = out.size();
  out.insert(out.end(), 4, 0);
  out.insert(out.end(), type, type + 4);
  return length_at;
}

}  // namespace

std::vector<uint8_t> png_of_runs(const uint8_t* pixels, int width, int height, int stride,
                                 bool colour) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  size_t chunk = open_chunk(png, "IHDR");
  put_u32(png, static_cast<uint32_t>(width));
  put_u32(png, static_cast<uint32_t>(height));
  // 8 bits a channel, RGB or grey, deflate, rows filtered one by one, not interlaced.
  const uint8_t colour_type = colour ? 2 : 0;
  png.insert(png.end(), {8, colour_type, 0, 0, 0});
  close_chunk(png, chunk);

  chunk = open_chunk(png, "IDAT");
  // zlib's header: deflate with a 32 KB window, its check bits, no dictionary.
  png.insert(png.end(), {0x78, 0x01});
  const int channels = colour ? 3 : 1;
  // At most 9 bits for every byte of a row, its filter's included.
  BitWriter bits(png, (static_cast<size_t>(width) * channels + 1) * 9 / 8 + 1);
  Adler32 adler;
  // One final block in the fixed code.
  bits.put(0b011, 3);
  constexpr uint8_t NO_FILTER = 0;
  for (int y = 0; y < height; ++y) {
    bits.put(LITERAL_CODES[NO_FILTER]);
    adler.add(&NO_FILTER, 1, 1);
    // cairo's RGB24: one native 32-bit word per pixel, red in bits 16 to 23, the top byte
    // unused; a grey's three are equal.
    const auto* words = reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width;) {
      const uint32_t pixel = words[x] & 0xFFFFFF;
      int end = x + 1;
      while (end < width && (words[end] & 0xFFFFFF) == pixel) ++end;
      const uint8_t rgb[3] = {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                              static_cast<uint8_t>(pixel)};
      const uint8_t* pattern = colour ? rgb : rgb + 1;
      for (int i = 0; i < channels; ++i) bits.put(LITERAL_CODES[pattern[i]]);
      put_repeats(bits, (end - x - 1) * channels, channels, pattern[0]);
      adler.add(pattern, channels, static_cast<uint64_t>(end - x));
      x = end;
    }
    bits.end_row();
  }
  bits.put(LITERAL_CODES[END_OF_BLOCK]);
  bits.flush();
  put_u32(png, adler.value());
  close_chunk(png, chunk);

  close_chunk(png, open_chunk(png, "IEND"));
  return png;
}

}  // namespace print
