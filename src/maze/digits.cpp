// The seed dialogue and the seeded digit generator every random choice of the maze draws from.
#include <cstring>

#include "base/console.h"
#include "maze/maze.h"
#include "os/crt.h"

char seed_line[256];
int16_t attempt_digits[8];

// Together one-to-one: (a[r][c], b[r][c]) takes each pair of two digits exactly once.
// clang-format off
const int16_t digit_table_a[10][10] = {
    {4, 1, 2, 8, 8, 9, 9, 6, 5, 7}, {2, 1, 2, 9, 8, 8, 6, 3, 5, 1},
    {9, 5, 4, 4, 9, 8, 6, 0, 8, 0}, {6, 0, 2, 4, 1, 9, 2, 0, 7, 4},
    {7, 3, 0, 0, 2, 6, 8, 9, 4, 0}, {8, 3, 2, 3, 2, 5, 2, 4, 6, 9},
    {7, 9, 1, 3, 5, 7, 1, 1, 4, 5}, {8, 1, 6, 0, 5, 7, 8, 2, 3, 3},
    {7, 3, 5, 1, 7, 5, 4, 0, 3, 6}, {3, 7, 7, 1, 9, 4, 0, 5, 6, 6},
};
const int16_t digit_table_b[10][10] = {
    {1, 2, 2, 1, 5, 5, 4, 6, 4, 6}, {4, 4, 5, 6, 6, 3, 0, 9, 6, 5},
    {7, 2, 0, 9, 3, 4, 2, 3, 9, 1}, {9, 9, 9, 3, 8, 9, 3, 4, 1, 5},
    {0, 5, 2, 7, 0, 8, 8, 0, 4, 5}, {0, 3, 6, 8, 1, 7, 8, 8, 7, 1},
    {3, 2, 7, 7, 1, 8, 0, 3, 7, 5}, {2, 6, 4, 0, 9, 9, 7, 7, 4, 6},
    {2, 0, 0, 1, 7, 3, 6, 6, 1, 1}, {2, 4, 5, 9, 8, 2, 8, 8, 3, 5},
};
// clang-format on

void read_seed(int16_t* seed_digits) {
  crt_print("\n     Random number seed?  ");
  crt_read_line(seed_line, sizeof seed_line);

  // From here on the spinner turns where the line input left the cursor, which stays hidden.
  save_cursor(spin_row, spin_col, saved_cursor);
  hidden_cursor = saved_cursor;
  hidden_cursor.attr = -1;
  set_cursor_type(hidden_cursor);
  spin_index = 0;

  parse_seed(seed_line, seed_digits);
}

void parse_seed(const char* line, int16_t* seed_digits) {
  const size_t length = std::strlen(line);
  const int16_t count = static_cast<int16_t>(length < 8 ? length : 8);
  for (int16_t position = 0; position < 8 - count; ++position) seed_digits[position] = 0;
  for (int16_t i = 0; i < count; ++i) {
    // The character's code, not the digit it shows; codes above 127 count unsigned.
    const auto code = static_cast<unsigned char>(line[i]);
    seed_digits[8 - count + i] = static_cast<int16_t>(code % 10);
  }
}

void mix_digits(int16_t& d0, int16_t& d1, int16_t& d2, int16_t& d3, int16_t& d4, int16_t& d5,
                int16_t& d6, int16_t& d7) {
  const auto& a = digit_table_a;
  const auto& b = digit_table_b;
  for (int pass = 0; pass < 8; ++pass) {
    const int16_t n0 = b[d3][d2], n1 = a[d5][d4], n2 = b[d5][d4], n3 = b[d1][d0];
    const int16_t n4 = a[d3][d2], n5 = b[d7][d6], n6 = a[d1][d0], n7 = a[d7][d6];
    d0 = n0, d1 = n1, d2 = n2, d3 = n3, d4 = n4, d5 = n5, d6 = n6, d7 = n7;
  }
}

int16_t next_random(int16_t* window) {
  int16_t sum = window[0];
  // Unrolled: every maze attempt draws a few hundred times.
#pragma GCC unroll 7
  for (int i = 1; i <= 7; ++i) {
    window[i - 1] = window[i];
    sum = static_cast<int16_t>(sum + window[i]);
    // Whether the subtraction is due is a coin toss: arithmetic, not a branch.
    sum = static_cast<int16_t>(sum - 727 * (sum >= 727));
  }
  window[7] = sum;
  return sum;
}

int16_t draw_ring[8];
int16_t draw_ring_oldest;
int16_t draw_ring_sum;

// next_random adds the window's values one by one, taking off 727 whenever the running sum
// reaches it. With every value in 0..726 each partial sum before that test is below 2 x 727,
// so one subtraction keeps it in 0..726 and the draw is the window's sum modulo 727; the
// window then loses its oldest value and gains the draw, so the ring's sum moves by the draw
// less the oldest value (ring_random, stages.h).
void load_ring(const int16_t* window) {
  int sum = 0;
  for (int k = 0; k < 8; ++k) {
    draw_ring[k] = window[k];
    sum += window[k];
  }
  draw_ring_oldest = 0;
  draw_ring_sum = static_cast<int16_t>(sum % 727);
}

void store_ring(int16_t* window) {
  for (int k = 0; k < 8; ++k) window[k] = draw_ring[(draw_ring_oldest + k) & 7];
}

void advance_digits(int16_t& d0, int16_t& d1, int16_t& d2, int16_t& d3, int16_t& d4, int16_t& d5,
                    int16_t& d6, int16_t& d7) {
  int16_t* const counter[8] = {&d0, &d1, &d2, &d3, &d4, &d5, &d6, &d7};
  for (int16_t* digit : counter) {
    if (*digit + 1 <= 9) {
      *digit = static_cast<int16_t>(*digit + 1);
      return;
    }
    *digit = 0;
  }
}

void reset_window(int16_t* window) {
  for (int k = 0; k < 8; ++k) window[k] = static_cast<int16_t>(attempt_digits[k] + 1);
}
