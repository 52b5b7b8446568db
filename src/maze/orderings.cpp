// The 720 orderings in which the carving tries the six directions of a cell.
#include "maze/maze.h"
#include "maze/stages.h"

int16_t perm_dx[6][ORDERING_COUNT];
int16_t perm_dy[6][ORDERING_COUNT];

namespace {

// The base order: up-left, down-left, up, down, up-right, down-right, as steps to the wall.
constexpr int16_t BASE_DX[6] = {-2, -2, 0, 0, 2, 2};
constexpr int16_t BASE_DY[6] = {-1, 1, -2, 2, -1, 1};

// The tuple being enumerated: place[k] is where direction k goes in the ordering.
int16_t place[6];
bool taken[6];
int16_t count;

// Writes the finished tuple as ordering `count`.
void store_tuple() {
  for (int k = 0; k < 6; ++k) {
    perm_dx[place[k]][count] = perm_dx[k][0];
    perm_dy[place[k]][count] = perm_dy[k][0];
  }
  count = static_cast<int16_t>(count + 1);
}

// The loop at depth `level` of the six nested ones, each skipping the values taken outside it.
void enumerate(int level) {
  if (level == 6) {
    store_tuple();
    return;
  }
  for (int16_t value = 0; value < 6; ++value) {
    if (taken[value]) continue;
    taken[value] = true;
    place[level] = value;
    enumerate(level + 1);
    taken[value] = false;
  }
}

}  // namespace

void build_perm_table() {
  for (int k = 0; k < 6; ++k) {
    perm_dx[k][0] = BASE_DX[k];
    perm_dy[k][0] = BASE_DY[k];
  }
  count = 0;
  enumerate(0);
}
