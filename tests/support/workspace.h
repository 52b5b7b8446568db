// The workspace at the program's sizes: in variables of its own, or in the driver's.
#pragma once
#include <cstdint>

#include "driver/workspace.h"

struct OwnWorkspace {
  float *x = nullptr, *y = nullptr, *z = nullptr;
  int16_t *row = nullptr, *col = nullptr;
  uint8_t *shade = nullptr, *tag = nullptr;
  char **maze = nullptr, **wall = nullptr;
  carve_entry* stack = nullptr;

  bool alloc();
  void release();
};

// The sizes computed and the driver's own variables filled, as the program starts its run.
bool alloc_driver_workspace();
