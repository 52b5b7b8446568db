// The working arrays of the pipeline, null until the workspace obtains them.
#include "base/arrays.h"

float* mesh_x;
float* mesh_y;
float* mesh_z;
int16_t* order_row;
int16_t* order_col;
uint8_t* mesh_shade;
uint8_t* mesh_tag;
char** maze_grid;
char** wall_map;
carve_entry* carve_stack;
