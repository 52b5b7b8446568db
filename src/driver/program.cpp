// The program's top level: sizes, workspace, the stages in their order, the keys after the picture.
#include "driver/program.h"

#include "base/console.h"
#include "base/sizes.h"
#include "display/display.h"
#include "driver/workspace.h"
#include "maze/maze.h"
#include "os/crt.h"
#include "surface/surface.h"

namespace {

int16_t seed_digits[8];

// The view: which part of the raster the mesh covers, how it is turned and tilted, the light.
double row_start, row_end, col_start, col_end;
double turn_deg, tilt_deg;
double light_dir[3];

int16_t last_key;

// Paints the picture, with or without the solution walls.
void paint(int16_t show_solution) {
  paint_quads(MESH_ROWS, order_row, MESH_COLS, order_col, MESH_POINTS, mesh_y, mesh_z, y_min, y_max,
              z_min, z_max, mesh_shade, mesh_tag, show_solution);
}

// One key straight from the keyboard, with nothing left over in the input buffer around it.
void read_key() {
  crt_discard_input();
  last_key = static_cast<int16_t>(crt_getch());
  crt_discard_input();
}

}  // namespace

double x_max, y_min, y_max, z_min, z_max;

bool alloc_program_workspace() {
  compute_sizes();
  return alloc_workspace(MESH_POINTS, mesh_x, mesh_y, mesh_z, order_row, order_col, mesh_shade,
                         mesh_tag, MAZE_COLS, MAZE_ROWS, maze_grid, WALL_COLS, WALL_ROWS, wall_map,
                         CELL_COUNT, carve_stack);
}

void make_seeded_maze() {
  generate_maze(seed_digits, maze_grid, wall_map, static_cast<int16_t>(MAZE_COLS - 1),
                static_cast<int16_t>(MAZE_ROWS - 1), carve_stack,
                static_cast<int16_t>(WALL_COLS - 1), static_cast<int16_t>(WALL_ROWS - 1),
                CELL_COUNT, HEX_COLS, HEX_ROWS);
}

void make_relief() {
  row_start = -1.0;
  row_end = static_cast<double>(WALL_ROWS);
  col_start = -1.0;
  col_end = static_cast<double>(WALL_COLS);
  turn_deg = 0.0;
  tilt_deg = 30.0;
  light_dir[0] = 1.5;
  light_dir[1] = -1.0;
  light_dir[2] = 2.6;
  build_mesh(row_start, row_end, col_start, col_end, MESH_ROWS, MESH_COLS, turn_deg, tilt_deg,
             mesh_x, mesh_y, mesh_z, x_max, y_min, y_max, z_min, z_max, light_dir, order_row,
             order_col, mesh_tag);
  shade_mesh(MESH_ROWS, MESH_COLS, mesh_x, mesh_y, mesh_z, mesh_shade, light_dir);
  project_mesh(MESH_ROWS, MESH_COLS, mesh_x, mesh_y, mesh_z, x_max, y_min, y_max, z_min, z_max);
  sort_quads(MESH_POINTS, mesh_x, order_row, order_col);
}

void free_program_workspace() {
  free_workspace(mesh_x, mesh_y, mesh_z, order_row, order_col, mesh_shade, mesh_tag, MAZE_ROWS,
                 maze_grid, WALL_ROWS, wall_map, CELL_COUNT, carve_stack);
}

int run_program() {
  if (!alloc_program_workspace()) {
    crt_print("? not enough memory\n");
    return 1;
  }

  clear_screen();
  crt_print("                                 Maze Generator\n\n\n\n");
  crt_print("     After the maze is displayed, press \"S\" to see the solution.\n");

  make_seeded_maze();
  make_relief();

  int status = 0;
  if (enter_graphics()) {
    paint(0);
    read_key();
    if (last_key == 's' || last_key == 'S') {
      paint(1);
      read_key();
    }
    leave_graphics();
  } else {
    crt_print("? 640 x 480 x 16 VGA mode is not available\n");
    status = 1;
  }

  set_cursor_type(saved_cursor);
  free_program_workspace();
  return status;
}
