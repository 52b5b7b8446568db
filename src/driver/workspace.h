// The workspace: the working arrays of the pipeline, obtained all or nothing and released together.
#pragma once
#include <cstdint>

#include "base/arrays.h"

// alloc_workspace fills the caller's pointers through references and, on failure, releases what it
// had obtained and returns false, so free_workspace may follow only a true result.
bool alloc_workspace(int32_t points, float*& mesh_x, float*& mesh_y, float*& mesh_z,
                     int16_t*& order_row, int16_t*& order_col, uint8_t*& mesh_shade,
                     uint8_t*& mesh_tag, int16_t maze_cols, int16_t maze_rows, char**& maze_grid,
                     int16_t wall_cols, int16_t wall_rows, char**& wall_map, int16_t cell_count,
                     carve_entry*& carve_stack);

// Both row counts must equal those given to alloc_workspace, since they decide how many rows are
// released; cell_count is not read.
void free_workspace(float*& mesh_x, float*& mesh_y, float*& mesh_z, int16_t*& order_row,
                    int16_t*& order_col, uint8_t*& mesh_shade, uint8_t*& mesh_tag,
                    int16_t maze_rows, char**& maze_grid, int16_t wall_rows, char**& wall_map,
                    int16_t cell_count, carve_entry*& carve_stack);
