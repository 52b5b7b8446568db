// Maze generation: seed digits, direction orderings, carving, solving and the wall raster.
#pragma once
#include <cstdint>

// One entry of the carving's stack: a position within a direction ordering and the
// ordering's number. Packed to three bytes.
#pragma pack(push, 1)
struct carve_entry {
  uint8_t position;
  uint16_t ordering;
};
#pragma pack(pop)
static_assert(sizeof(carve_entry) == 3);

void generate_maze(int16_t* seed_digits, char** maze_grid, char** wall_map, int16_t max_col,
                   int16_t max_row, carve_entry* carve_stack, int16_t wall_max_col,
                   int16_t wall_max_row, int16_t cell_count, int16_t hex_cols, int16_t hex_rows);

// The seed dialogue and the digit generator.
extern char seed_line[256];
extern int16_t attempt_digits[8];
extern const int16_t digit_table_a[10][10];
extern const int16_t digit_table_b[10][10];

void read_seed(int16_t* seed_digits);
// The first eight characters' codes modulo 10, right-aligned, zeros in front.
void parse_seed(const char* line, int16_t* seed_digits);
void mix_digits(int16_t& d0, int16_t& d1, int16_t& d2, int16_t& d3, int16_t& d4, int16_t& d5,
                int16_t& d6, int16_t& d7);
int16_t next_random(int16_t* window);
void advance_digits(int16_t& d0, int16_t& d1, int16_t& d2, int16_t& d3, int16_t& d4, int16_t& d5,
                    int16_t& d6, int16_t& d7);
// The start of every attempt: window[k] = attempt_digits[k] + 1.
void reset_window(int16_t* window);
