// A PNG encoder for pictures made of long runs of one colour: each run becomes deflate's codes
// directly, a literal pixel and matches of the pixel before, with no search for matches.
#include "print/png_runs.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <queue>
#include <utility>

namespace print {
namespace {

// Deflate's alphabets: literals 0 to 255, the block's end, and match lengths 3 to 258 in 29
// ranges of a base and extra bits; distances are 1 (a grey's run) or 3 (a colour's), no extra.
constexpr int END_OF_BLOCK = 256, FIRST_LENGTH_SYMBOL = 257, LITERAL_SYMBOLS = 286;
constexpr int MIN_MATCH = 3, MAX_MATCH = 258;
constexpr int LENGTH_BASES[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int LENGTH_EXTRA_BITS[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// A match length's range, by length.
constexpr std::array<uint8_t, MAX_MATCH + 1> length_ranges() {
  std::array<uint8_t, MAX_MATCH + 1> ranges{};
  for (int range = 0; range < 29; ++range)
    for (int length = LENGTH_BASES[range];
         length < LENGTH_BASES[range] + (1 << LENGTH_EXTRA_BITS[range]) && length <= MAX_MATCH;
         ++length)
      ranges[length] = static_cast<uint8_t>(range);
  return ranges;
}
constexpr std::array<uint8_t, MAX_MATCH + 1> LENGTH_RANGES = length_ranges();

// A Huffman code as deflate writes it: bit-reversed, to go out lowest bit first.
struct Code {
  uint16_t bits;
  uint8_t length;
};

// Bits gathered lowest first; whole bytes are appended to `out` as they fill.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  void put(uint32_t bits, int length) {
    pending_ |= static_cast<uint64_t>(bits) << count_;
    count_ += length;
    if (count_ >= 32) {
      for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(pending_ >> (8 * i)));
      pending_ >>= 32;
      count_ -= 32;
    }
  }
  void put(Code code) { put(code.bits, code.length); }
  // Pads the last byte with zeros.
  void flush() {
    for (; count_ > 0; count_ -= 8, pending_ >>= 8) out_.push_back(static_cast<uint8_t>(pending_));
    count_ = 0;
  }

 private:
  std::vector<uint8_t>& out_;
  uint64_t pending_ = 0;
  int count_ = 0;
};

// The lengths of a Huffman code for these counts, none longer than `limit`: a code built from
// the counts, and while it is too deep, from the counts halved (those used keep at least 1).
std::vector<uint8_t> code_lengths(const std::vector<uint32_t>& counts, int limit) {
  const int symbols = static_cast<int>(counts.size());
  std::vector<uint8_t> lengths(counts.size());
  for (int shift = 0;; ++shift) {
    using Node = std::pair<uint64_t, int>;  // weight, node
    std::priority_queue<Node, std::vector<Node>, std::greater<>> queue;
    std::vector<int> parent(2 * counts.size(), -1);
    for (int symbol = 0; symbol < symbols; ++symbol)
      if (counts[symbol] > 0) queue.push({(counts[symbol] >> shift) | 1, symbol});
    int next_node = symbols;
    while (queue.size() > 1) {
      const Node first = queue.top();
      queue.pop();
      const Node second = queue.top();
      queue.pop();
      parent[first.second] = parent[second.second] = next_node;
      queue.push({first.first + second.first, next_node++});
    }
    int deepest = 0;
    for (int symbol = 0; symbol < symbols; ++symbol) {
      int depth = 0;
      if (counts[symbol] > 0)
        for (int node = symbol; parent[node] >= 0; node = parent[node]) ++depth;
      lengths[symbol] = static_cast<uint8_t>(depth);
      deepest = std::max(deepest, depth);
    }
    if (deepest <= limit) return lengths;
  }
}

// The canonical code of these lengths, as deflate defines it: shorter codes first, and within
// one length in the symbols' order.
std::vector<Code> canonical_codes(const std::vector<uint8_t>& lengths) {
  int per_length[16] = {}, next[16] = {};
  for (const uint8_t length : lengths) ++per_length[length];
  per_length[0] = 0;
  for (int length = 1, code = 0; length < 16; ++length) {
    code = (code + per_length[length - 1]) << 1;
    next[length] = code;
  }
  std::vector<Code> codes(lengths.size());
  for (size_t symbol = 0; symbol < lengths.size(); ++symbol) {
    const int length = lengths[symbol];
    if (length == 0) continue;
    uint16_t reversed = 0;
    for (int i = 0, code = next[length]++; i < length; ++i)
      reversed = static_cast<uint16_t>(reversed << 1 | (code >> i & 1));
    codes[symbol] = {reversed, static_cast<uint8_t>(length)};
  }
  return codes;
}

// The code lengths of a block's two codes as the code-length alphabet says them: 0 to 15
// themselves, 16 the last one 3 to 6 times more, 17 and 18 runs of 3 to 10 and 11 to 138 zeros;
// each with its extra bits' value.
struct LengthWord {
  uint8_t symbol, extra;
};
std::vector<LengthWord> length_words(const std::vector<uint8_t>& lengths) {
  std::vector<LengthWord> words;
  for (size_t at = 0; at < lengths.size();) {
    const uint8_t length = lengths[at];
    size_t run = 1;
    while (at + run < lengths.size() && lengths[at + run] == length) ++run;
    at += run;
    if (length == 0) {
      for (; run >= 11; run -= std::min<size_t>(run, 138))
        words.push_back({18, static_cast<uint8_t>(std::min<size_t>(run, 138) - 11)});
      if (run >= 3) {
        words.push_back({17, static_cast<uint8_t>(run - 3)});
        run = 0;
      }
    } else {
      words.push_back({length, 0});
      for (--run; run >= 3; run -= std::min<size_t>(run, 6))
        words.push_back({16, static_cast<uint8_t>(std::min<size_t>(run, 6) - 3)});
    }
    for (; run > 0; --run) words.push_back({length, 0});
  }
  return words;
}

// A block's symbols, each literal or match length with its extra bits' value, and how often
// each symbol comes; a match's distance is always the pixel's size.
class Block {
 public:
  Block() : counts_(LITERAL_SYMBOLS) {}
  void literal(uint8_t byte) {
    symbols_.push_back({byte, 0});
    ++counts_[byte];
  }
  // `count` bytes that repeat the pixel before them, as matches of at most 258 at its size; a
  // last one or two (grey only: with three channels the count is a multiple of 3, as 258 is)
  // as the literal they repeat.
  void repeats(int count, uint8_t last_literal) {
    for (; count >= MIN_MATCH; count -= std::min(count, MAX_MATCH)) {
      const int length = std::min(count, MAX_MATCH), range = LENGTH_RANGES[length];
      symbols_.push_back({static_cast<uint16_t>(FIRST_LENGTH_SYMBOL + range),
                          static_cast<uint16_t>(length - LENGTH_BASES[range])});
      ++counts_[FIRST_LENGTH_SYMBOL + range];
    }
    for (; count > 0; --count) literal(last_literal);
  }
  size_t size() const { return symbols_.size(); }

  // The block with its own code: a dynamic block's header, its symbols, its end.
  void write(BitWriter& bits, int distance, bool last) {
    counts_[END_OF_BLOCK] = 1;
    const std::vector<uint8_t> literal_lengths = code_lengths(counts_, 15);
    // The distance codes 0 .. distance - 1, the one used the shortest, complete as inflaters
    // want them: 1 and 1 for a grey's distance 1, 2, 2 and 1 for a colour's 3.
    const std::vector<uint8_t> distance_lengths =
        distance == 1 ? std::vector<uint8_t>{1, 1} : std::vector<uint8_t>{2, 2, 1};
    std::vector<uint8_t> all_lengths = literal_lengths;
    all_lengths.insert(all_lengths.end(), distance_lengths.begin(), distance_lengths.end());
    const std::vector<LengthWord> words = length_words(all_lengths);
    std::vector<uint32_t> word_counts(19);
    for (const LengthWord& word : words) ++word_counts[word.symbol];
    // The code-length code must be complete too: a second symbol when only one is used.
    if (std::count(word_counts.begin(), word_counts.end(), 0u) == 18)
      ++word_counts[word_counts[0] == 0 ? 0 : 1];
    const std::vector<uint8_t> word_lengths = code_lengths(word_counts, 7);
    const std::vector<Code> word_codes = canonical_codes(word_lengths);

    bits.put(last ? 1 : 0, 1);
    bits.put(2, 2);  // dynamic Huffman codes
    bits.put(LITERAL_SYMBOLS - 257, 5);
    bits.put(static_cast<uint32_t>(distance_lengths.size() - 1), 5);
    bits.put(19 - 4, 4);
    constexpr int WORD_ORDER[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                    11, 4,  12, 3, 13, 2, 14, 1, 15};
    for (const int symbol : WORD_ORDER) bits.put(word_lengths[symbol], 3);
    constexpr int WORD_EXTRA_BITS[3] = {2, 3, 7};
    for (const LengthWord& word : words) {
      bits.put(word_codes[word.symbol]);
      if (word.symbol >= 16) bits.put(word.extra, WORD_EXTRA_BITS[word.symbol - 16]);
    }

    const std::vector<Code> codes = canonical_codes(literal_lengths);
    const Code distance_code = canonical_codes(distance_lengths)[distance - 1];
    for (const Symbol& symbol : symbols_) {
      bits.put(codes[symbol.symbol]);
      if (symbol.symbol > END_OF_BLOCK) {
        bits.put(symbol.extra, LENGTH_EXTRA_BITS[symbol.symbol - FIRST_LENGTH_SYMBOL]);
        bits.put(distance_code);
      }
    }
    bits.put(codes[END_OF_BLOCK]);
    symbols_.clear();
    std::fill(counts_.begin(), counts_.end(), 0);
  }

 private:
  struct Symbol {
    uint16_t symbol, extra;
  };
  std::vector<Symbol> symbols_;
  std::vector<uint32_t> counts_;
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

// Where the run of `pixel` that begins at `x` ends: four pixels at a time through the long
// runs, as two words of two pixels with their unused bytes masked off.
int run_end(const uint32_t* words, int x, int width, uint32_t pixel) {
  constexpr uint64_t PAIR_MASK = 0x00FFFFFF00FFFFFF;
  const uint64_t pair = static_cast<uint64_t>(pixel) << 32 | pixel;
  int end = x + 1;
  for (uint64_t first, second; end + 4 <= width; end += 4) {
    std::memcpy(&first, words + end, 8);
    std::memcpy(&second, words + end + 2, 8);
    if ((((first ^ pair) | (second ^ pair)) & PAIR_MASK) != 0) break;
  }
  while (end < width && (words[end] & 0xFFFFFF) == pixel) ++end;
  return end;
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
  BitWriter bits(png);
  Block block;
  Adler32 adler;
  const int channels = colour ? 3 : 1;
  // A block's code fits the rows it holds: a new block every 64 Ki symbols or so.
  constexpr size_t BLOCK_SYMBOLS = 1 << 16;
  constexpr uint8_t NO_FILTER = 0;
  for (int y = 0; y < height; ++y) {
    block.literal(NO_FILTER);
    adler.add(&NO_FILTER, 1, 1);
    // cairo's RGB24: one native 32-bit word per pixel, red in bits 16 to 23, the top byte
    // unused; a grey's three are equal.
    const auto* words =
        reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width;) {
      const uint32_t pixel = words[x] & 0xFFFFFF;
      const int end = run_end(words, x, width, pixel);
      const uint8_t rgb[3] = {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                              static_cast<uint8_t>(pixel)};
      const uint8_t* pattern = colour ? rgb : rgb + 1;
      for (int i = 0; i < channels; ++i) block.literal(pattern[i]);
      block.repeats((end - x - 1) * channels, pattern[0]);
      adler.add(pattern, channels, static_cast<uint64_t>(end - x));
      x = end;
    }
    if (block.size() >= BLOCK_SYMBOLS || y == height - 1)
      block.write(bits, channels, y == height - 1);
  }
  bits.flush();
  put_u32(png, adler.value());
  close_chunk(png, chunk);

  close_chunk(png, open_chunk(png, "IEND"));
  return png;
}

}  // namespace print
