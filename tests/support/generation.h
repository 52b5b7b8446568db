// The maze generation after the seed dialogue, at the program's sizes, on the caller's storage.
#pragma once
#include <cstdint>

#include "maze/maze.h"

// Mixing, the orderings, the attempts until one is accepted and the wall raster.
void make_program_maze(int16_t* seed_digits, char** maze_grid, char** wall_map,
                       carve_entry* carve_stack);

// Everything before the first attempt, so that attempts can be made one by one.
void begin_program_maze(int16_t* seed_digits, char** maze_grid, char** wall_map,
                        carve_entry* carve_stack);
