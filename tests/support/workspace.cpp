// The workspace at the program's sizes.
#include "support/workspace.h"

#include "base/sizes.h"
#include "support/sizes.h"

// Allocates one set of mesh, maze and wall arrays through alloc_workspace, either into the
// struct's own pointers at the fixed sizes or into the driver's variables at the computed ones.
bool OwnWorkspace::alloc() {
  return alloc_workspace(fixed::MESH_POINTS, x, y, z, row, col, shade, tag, fixed::MAZE_COLS,
                         fixed::MAZE_ROWS, maze, fixed::WALL_COLS, fixed::WALL_ROWS, wall,
                         fixed::CELL_COUNT, stack);
}

void OwnWorkspace::release() {
  free_workspace(x, y, z, row, col, shade, tag, fixed::MAZE_ROWS, maze, fixed::WALL_ROWS, wall,
                 fixed::CELL_COUNT, stack);
}

bool alloc_driver_workspace() {
  // Has to come first, because the call below takes its sizes from what this computes.
  compute_sizes();
  return alloc_workspace(MESH_POINTS, mesh_x, mesh_y, mesh_z, order_row, order_col, mesh_shade,
                         mesh_tag, MAZE_COLS, MAZE_ROWS, maze_grid, WALL_COLS, WALL_ROWS, wall_map,
                         CELL_COUNT, carve_stack);
}
