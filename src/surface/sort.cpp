// The depth sort: a heap sort of the quad entries into non-increasing key order, farthest first.
#include "base/console.h"
#include "surface/surface.h"

namespace {

// Positions within the heap are 64-bit so that 2i + 1 cannot overflow for any count.
using Position = int64_t;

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

  Entry get(Position m) const { return {key[m], row[m], col[m]}; }
  void put(Position m, const Entry& e) const {
    key[m] = e.key;
    row[m] = e.row;
    col[m] = e.col;
  }
  void copy(Position to, Position from) const {
    key[to] = key[from];
    row[to] = row[from];
    col[to] = col[from];
  }
  // 1 when the right one of the siblings c, c + 1 has the smaller key, 0 when the left one
  // has, or both are equal. Computed without a branch: which one wins is a coin toss.
  int right_smaller(Position c) const { return key[c + 1] < key[c] ? 1 : 0; }
};

// Lets `held` sink from position `top` of the heap that ends at `last`: the smaller child is
// followed, and the walk stops at a child that is not strictly smaller than the held key, so
// that a child equal to it stays below it.
void sift_down(const Entries& entries, const Entry& held, Position top, Position last) {
  Position i = top;
  Position c = 2 * i + 1;
  while (c < last) {
    c = c + entries.right_smaller(c);
    if (!(entries.key[c] < held.key)) break;
    entries.copy(i, c);
    i = c;
    c = 2 * c + 1;
  }
  if (c == last && entries.key[c] < held.key) {
    entries.copy(i, c);
    i = c;
  }
  entries.put(i, held);
}

// The same sinking from the root, done the other way round. The path of smaller children is
// followed to the bottom, every entry on it moved up a level, and then `held` climbs back
// while the entry above it is not smaller. Along the path the keys never decrease (the
// heap's order), so the entries moved up for good are exactly those sift_down moves, and
// every entry ends where sift_down would put it. An entry taken from the end of the heap
// nearly always sinks to the bottom, so this saves its comparisons on the way: one
// comparison a level, between the two children. (Finding the path three levels at a time,
// all fourteen keys of a step compared before any choice, waits on memory less often but
// runs half as many instructions again.)
// Needs keys that are all ordered (no NaN).
void sift_through(const Entries& entries, const Entry& held, Position last) {
  Position i = 0;
  Position c = 1;
  while (c < last) {
    c = c + entries.right_smaller(c);
    entries.copy(i, c);
    i = c;
    c = 2 * c + 1;
  }
  if (c == last) {
    entries.copy(i, c);
    i = c;
  }
  while (i > 0) {
    const Position parent = (i - 1) / 2;
    if (entries.key[parent] < held.key) break;
    entries.copy(i, parent);
    i = parent;
  }
  entries.put(i, held);
}

bool all_ordered(const float* key, int32_t count) {
  bool ordered = true;
  for (int32_t m = 0; m < count; ++m) ordered = ordered && key[m] == key[m];
  return ordered;
}

}  // namespace

void sort_quads(int32_t count, float* mesh_x, int16_t* order_row, int16_t* order_col) {
  // Nothing to order; the heap below would touch entry 0 even of an empty array.
  if (count < 2) return;
  const Entries entries{mesh_x, order_row, order_col};
  // A NaN key would break the order along the path that the faster sinking relies on.
  const bool ordered = all_ordered(mesh_x, count);
  Position l = count / 2;
  Position r = count - 1;
  Entry held = entries.get(0);
  while (r > 0) {
    spin();
    if (l > 0) {
      l = l - 1;
      held = entries.get(l);
      sift_down(entries, held, l, r);
      continue;
    }
    held = entries.get(r);
    entries.copy(r, 0);
    r = r - 1;
    if (r == 0) break;
    if (ordered) {
      sift_through(entries, held, r);
    } else {
      sift_down(entries, held, 0, r);
    }
  }
  entries.put(0, held);
}
