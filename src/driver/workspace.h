// The working arrays of the pipeline, obtained all or nothing and released together.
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

// The driver's variables, one per array (the row tables for the two grids).
extern float* mesh_x;
extern float* mesh_y;
extern float* mesh_z;
extern int16_t* order_row;
extern int16_t* order_col;
extern uint8_t* mesh_shade;
extern uint8_t* mesh_tag;
extern char** maze_grid;
extern char** wall_map;
extern carve_entry* carve_stack;

bool alloc_workspace(int32_t points, float*& mesh_x, float*& mesh_y, float*& mesh_z,
                     int16_t*& order_row, int16_t*& order_col, uint8_t*& mesh_shade,
                     uint8_t*& mesh_tag, int16_t maze_cols, int16_t maze_rows, char**& maze_grid,
                     int16_t wall_cols, int16_t wall_rows, char**& wall_map, int16_t cell_count,
                     carve_entry*& carve_stack);

void free_workspace(float*& mesh_x, float*& mesh_y, float*& mesh_z, int16_t*& order_row,
                    int16_t*& order_col, uint8_t*& mesh_shade, uint8_t*& mesh_tag,
                    int16_t maze_rows, char**& maze_grid, int16_t wall_rows, char**& wall_map,
                    int16_t cell_count, carve_entry*& carve_stack);
