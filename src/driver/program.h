// The top level: sizes, workspace, the stages in their order, the keys after the picture.
#pragma once

// Runs the whole program and returns its exit status: 0 after a normal run,
// 1 after a "? " message.
int run_program();

// The parts of a run, for a front end that writes the maze out rather than showing it.
// The sizes computed and every working array obtained (base/arrays.h), all or nothing.
bool alloc_program_workspace();
// The seed dialogue and the maze of its line, in maze_grid and wall_map.
void make_seeded_maze();
// The relief of that maze as the picture needs it: mesh, shades, projection, painting order.
void make_relief();
void free_program_workspace();

// Extents of the rotated mesh as make_relief left them, before projection.
extern double x_max, y_min, y_max, z_min, z_max;
