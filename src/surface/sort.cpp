// The depth sort: a heap sort of the quad entries into non-increasing key order, farthest first.
#include "driver/console.h"
#include "surface/surface.h"

namespace {

// One entry of the three parallel arrays: the key and the quad it belongs to.
struct Entry {
  float key;
  int16_t row;
  int16_t col;
};

struct Entries {
  float* key;
  int16_t* row;
  int16_t* col;

  Entry get(int32_t m) const { return {key[m], row[m], col[m]}; }
  void put(int32_t m, const Entry& e) const {
    key[m] = e.key;
    row[m] = e.row;
    col[m] = e.col;
  }
  void copy(int32_t to, int32_t from) const {
    key[to] = key[from];
    row[to] = row[from];
    col[to] = col[from];
  }
};

// Lets `held` sink from position `top` of the heap that ends at `last`. The smaller child
// is followed, the left one between equals, and the walk stops at a child that is not
// strictly smaller than the held key.
void sift_down(const Entries& entries, const Entry& held, int32_t top, int32_t last) {
  int32_t i = top;
  int32_t c = 2 * i + 1;
  while (c <= last) {
    if (c < last && entries.key[c + 1] < entries.key[c]) c = c + 1;
    if (!(entries.key[c] < held.key)) break;
    entries.copy(i, c);
    i = c;
    c = 2 * c + 1;
  }
  entries.put(i, held);
}

}  // namespace

void sort_quads(int32_t count, float* mesh_x, int16_t* order_row, int16_t* order_col) {
  // Nothing to order; the heap below would touch entry 0 even of an empty array.
  if (count < 2) return;
  const Entries entries{mesh_x, order_row, order_col};
  int32_t l = count / 2;
  int32_t r = count - 1;
  Entry held = entries.get(0);
  while (r > 0) {
    spin();
    if (l > 0) {
      l = l - 1;
      held = entries.get(l);
    } else {
      held = entries.get(r);
      entries.copy(r, 0);
      r = r - 1;
      if (r == 0) break;
    }
    sift_down(entries, held, l, r);
  }
  entries.put(0, held);
}
