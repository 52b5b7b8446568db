// The maze generation's entry: the seed dialogue, then the stages that build the maze.
#include "maze/maze.h"

void generate_maze(int16_t* seed_digits, char**, char**, int16_t, int16_t, carve_entry*, int16_t,
                   int16_t, int16_t, int16_t, int16_t) {
  read_seed(seed_digits);
  for (int k = 0; k < 8; ++k) attempt_digits[k] = seed_digits[k];
  mix_digits(attempt_digits[0], attempt_digits[1], attempt_digits[2], attempt_digits[3],
             attempt_digits[4], attempt_digits[5], attempt_digits[6], attempt_digits[7]);
}
