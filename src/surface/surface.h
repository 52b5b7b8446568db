// The surface model: height field, rotated mesh, shading, projection and depth sort.
#pragma once
#include <cstdint>

constexpr double WALL_HEIGHT = 30.0;
constexpr int16_t PATH_REACH = 4;

constexpr uint8_t TAG_FLOOR = 0;
constexpr uint8_t TAG_WALL = 1;
constexpr uint8_t TAG_SOLUTION_WALL = 2;

constexpr uint8_t SHADE_MAX = 14;
constexpr uint8_t SHADE_AWAY = 16;

double surface_height(double row, double col);
// While kept, surface_height keeps each grid position's answer to whether an "S" is near, once
// found: for a pass over the field during which maze_grid does not change, as build_mesh's.
// Forgotten, each is found again.
void keep_height_answers();
void forget_height_answers();

void build_mesh(double row_start, double row_end, double col_start, double col_end,
                int16_t row_count, int16_t col_count, double turn_deg, double tilt_deg,
                float* mesh_x, float* mesh_y, float* mesh_z, double& x_max, double& y_min,
                double& y_max, double& z_min, double& z_max, double* light_dir, int16_t* order_row,
                int16_t* order_col, uint8_t* mesh_tag);

void shade_mesh(int16_t rows, int16_t cols, const float* mesh_x, const float* mesh_y,
                const float* mesh_z, uint8_t* mesh_shade, const double* light_dir);

// Replaces mesh_y and mesh_z by the perspective coordinates, still in model units, and
// mesh_x by the depth key of the quad at each point: from here on mesh_x holds keys, not
// depths. A mesh without extent is left as it is.
void project_mesh(int16_t rows, int16_t cols, float* mesh_x, float* mesh_y, float* mesh_z,
                  double x_max, double y_min, double y_max, double z_min, double z_max);

// Puts the keys in mesh_x into non-increasing order, farthest quad first, carrying
// order_row and order_col along; mesh_y, mesh_z, mesh_shade and mesh_tag stay indexed by point.
void sort_quads(int32_t count, float* mesh_x, int16_t* order_row, int16_t* order_col);
