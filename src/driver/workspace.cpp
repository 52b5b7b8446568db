// The workspace: every working array, obtained all or nothing and released in a fixed order.
#include "driver/workspace.h"

#include "maze/maze.h"
#include "os/memory.h"

namespace {

// Rows below `rows` of a grid whose row `rows` could not be obtained, latest first,
// then the grid's row table.
void unwind_grid(char** grid, int16_t rows) {
  for (int16_t row = static_cast<int16_t>(rows - 1); row >= 0; --row) heap_free(grid[row]);
  heap_free(grid);
}

// A whole grid, row 0 first, then its row table.
void release_grid(char** grid, int16_t rows) {
  for (int16_t row = 0; row < rows; ++row) heap_free(grid[row]);
  heap_free(grid);
}

bool obtain_grid(char**& grid, int16_t cols, int16_t rows) {
  grid = static_cast<char**>(heap_alloc(static_cast<size_t>(rows) * sizeof(char*)));
  if (grid == nullptr) return false;
  for (int16_t row = 0; row < rows; ++row) {
    grid[row] = static_cast<char*>(heap_alloc(static_cast<size_t>(cols)));
    if (grid[row] == nullptr) {
      unwind_grid(grid, row);
      return false;
    }
  }
  return true;
}

// The seven mesh arrays in the order they are obtained; released the other way round.
struct MeshArrays {
  float*& x;
  float*& y;
  float*& z;
  int16_t*& row;
  int16_t*& col;
  uint8_t*& shade;
  uint8_t*& tag;
};

// Releases the first `obtained` mesh arrays, the latest first.
void release_mesh(const MeshArrays& mesh, int obtained) {
  void* blocks[] = {mesh.x, mesh.y, mesh.z, mesh.row, mesh.col, mesh.shade, mesh.tag};
  for (int index = obtained - 1; index >= 0; --index) huge_free(blocks[index]);
}

template <typename Element>
bool obtain_huge(Element*& array, int32_t points) {
  array = static_cast<Element*>(huge_alloc(points, sizeof(Element)));
  return array != nullptr;
}

// Obtains the mesh arrays in order; returns how many were obtained (7 when all were).
int obtain_mesh(const MeshArrays& mesh, int32_t points) {
  if (!obtain_huge(mesh.x, points)) return 0;
  if (!obtain_huge(mesh.y, points)) return 1;
  if (!obtain_huge(mesh.z, points)) return 2;
  if (!obtain_huge(mesh.row, points)) return 3;
  if (!obtain_huge(mesh.col, points)) return 4;
  if (!obtain_huge(mesh.shade, points)) return 5;
  if (!obtain_huge(mesh.tag, points)) return 6;
  return 7;
}

}  // namespace

bool alloc_workspace(int32_t points, float*& mesh_x, float*& mesh_y, float*& mesh_z,
                     int16_t*& order_row, int16_t*& order_col, uint8_t*& mesh_shade,
                     uint8_t*& mesh_tag, int16_t maze_cols, int16_t maze_rows, char**& maze_grid,
                     int16_t wall_cols, int16_t wall_rows, char**& wall_map, int16_t cell_count,
                     carve_entry*& carve_stack) {
  if (!obtain_grid(maze_grid, maze_cols, maze_rows)) return false;
  if (!obtain_grid(wall_map, wall_cols, wall_rows)) {
    release_grid(maze_grid, maze_rows);
    return false;
  }
  const MeshArrays mesh{mesh_x, mesh_y, mesh_z, order_row, order_col, mesh_shade, mesh_tag};
  const int obtained = obtain_mesh(mesh, points);
  if (obtained == 7) {
    carve_stack = static_cast<carve_entry*>(
        heap_alloc(static_cast<size_t>(cell_count) * sizeof(carve_entry)));
    if (carve_stack != nullptr) return true;
  }
  release_mesh(mesh, obtained);
  release_grid(wall_map, wall_rows);
  release_grid(maze_grid, maze_rows);
  return false;
}

void free_workspace(float*& mesh_x, float*& mesh_y, float*& mesh_z, int16_t*& order_row,
                    int16_t*& order_col, uint8_t*& mesh_shade, uint8_t*& mesh_tag,
                    int16_t maze_rows, char**& maze_grid, int16_t wall_rows, char**& wall_map,
                    int16_t, carve_entry*& carve_stack) {
  release_mesh({mesh_x, mesh_y, mesh_z, order_row, order_col, mesh_shade, mesh_tag}, 7);
  release_grid(wall_map, wall_rows);
  release_grid(maze_grid, maze_rows);
  heap_free(carve_stack);
}
