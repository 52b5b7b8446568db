// The workspace is all or nothing: a refusal at any request leaves nothing held, released in order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kernel/memory_control.h"
#include "support/sizes.h"
#include "support/workspace.h"

namespace {

// Request numbers, counted from 1, in the order the workspace asks for its blocks.
constexpr long MAZE_TABLE = 1;
// Each constant builds on the one before it, so a new block in the workspace shifts all the
// numbers after it.
constexpr long MAZE_ROW0 = 2;
constexpr long WALL_TABLE = MAZE_ROW0 + fixed::MAZE_ROWS;
constexpr long WALL_ROW0 = WALL_TABLE + 1;
constexpr long MESH_FIRST = WALL_ROW0 + fixed::WALL_ROWS;  // mesh_x; mesh_tag is MESH_FIRST + 6
// The last request. As numbering starts at 1, this is also the total number of blocks, and the
// test of a full workspace uses it so.
constexpr long CARVE = MESH_FIRST + 7;

// Both ends are included, and a start beyond the end adds nothing.
void append_up(std::vector<long>& order, long from, long to) {
  for (long n = from; n <= to; ++n) order.push_back(n);
}

// Both ends are included. A start below the end adds nothing, which the callers rely on when the
// first block of a run is refused: for MAZE_ROW0 the run goes from 1 down to 2 and is empty.
void append_down(std::vector<long>& order, long from, long to) {
  for (long n = from; n >= to; --n) order.push_back(n);
}

// Both grids whole: wall_map rows first to last and its table, then maze_grid's.
void append_grids(std::vector<long>& order) {
  // A finished grid gives back its rows in ascending order, whereas a half-built one unwinds from
  // its latest row.
  append_up(order, WALL_ROW0, WALL_ROW0 + fixed::WALL_ROWS - 1);
  order.push_back(WALL_TABLE);
  append_up(order, MAZE_ROW0, MAZE_ROW0 + fixed::MAZE_ROWS - 1);
  order.push_back(MAZE_TABLE);
}

// Which earlier requests a refusal of request `refused` must give back, in order: the
// refused grid's rows latest first and its table, then whatever was whole before it.
std::vector<long> expected_unwinding(long refused) {
  std::vector<long> order;
  if (refused == MAZE_TABLE) return order;
  // The maze grid is half built. With request 4 refused, the order is 3, 2, then the table, 1.
  if (refused < WALL_TABLE) {
    append_down(order, refused - 1, MAZE_ROW0);
    order.push_back(MAZE_TABLE);
  } else if (refused == WALL_TABLE) {
    // The maze grid is already whole and nothing of the wall map is held, so only the ascending
    // release of a whole grid applies.
    append_up(order, MAZE_ROW0, MAZE_ROW0 + fixed::MAZE_ROWS - 1);
    order.push_back(MAZE_TABLE);
  } else if (refused < MESH_FIRST) {
    // Here the two orders meet: the unfinished wall map goes first, latest row first, then the
    // finished maze grid in ascending order.
    append_down(order, refused - 1, WALL_ROW0);
    order.push_back(WALL_TABLE);
    append_up(order, MAZE_ROW0, MAZE_ROW0 + fixed::MAZE_ROWS - 1);
    order.push_back(MAZE_TABLE);
  } else {
    // The mesh arrays obtained so far go latest first, before the grids. A refused MESH_FIRST
    // leaves none to release, a refused CARVE all seven.
    append_down(order, refused - 1, MESH_FIRST);
    append_grids(order);
  }
  return order;
}

// The request numbers of the blocks released, in the order of their release.
std::vector<long> released_requests(const std::vector<host::kernel::memory_seam::Event>& events) {
  // Maps an address to the latest request that returned it, so an address handed out again after a
  // release gets its new number.
  std::map<const void*, long> request_of;
  std::vector<long> released;
  long request = 0;
  for (const auto& event : events) {
    if (event.acquire) {
      // Incremented before use, so the numbers start at 1 like the constants above.
      request_of[event.block] = ++request;
    } else {
      // The lookup throws for a block that was never acquired, which fails the test instead of
      // recording a false number.
      released.push_back(request_of.at(event.block));
    }
  }
  return released;
}

// The text in where becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct Refusal {
  const char* where;
  long request;
};

class WorkspaceRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(WorkspaceRefusal, LeavesNothingHeldAndUnwindsInOrder) {
  // The refusal has to be armed before the workspace makes its first request.
  host::kernel::memory_seam::fail_request(GetParam().request);
  OwnWorkspace ws;
  EXPECT_FALSE(ws.alloc());
  EXPECT_EQ(host::kernel::memory_seam::blocks_held(), 0u);
  EXPECT_EQ(released_requests(host::kernel::memory_seam::events()),
            expected_unwinding(GetParam().request));
}

// The chosen requests reach each branch of expected_unwinding: both tables, the first and later
// rows of each grid, the seven mesh arrays and the final block.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, WorkspaceRefusal,
    testing::Values(Refusal{"maze_grid_table", MAZE_TABLE}, Refusal{"maze_grid_row_0", MAZE_ROW0},
                    Refusal{"maze_grid_row_20", MAZE_ROW0 + 20},
                    Refusal{"maze_grid_row_52", MAZE_ROW0 + 52},
                    Refusal{"wall_map_table", WALL_TABLE}, Refusal{"wall_map_row_0", WALL_ROW0},
                    Refusal{"wall_map_row_150", WALL_ROW0 + 150},
                    Refusal{"wall_map_row_317", WALL_ROW0 + 317}, Refusal{"mesh_x", MESH_FIRST},
                    Refusal{"mesh_y", MESH_FIRST + 1}, Refusal{"mesh_z", MESH_FIRST + 2},
                    Refusal{"order_row", MESH_FIRST + 3}, Refusal{"order_col", MESH_FIRST + 4},
                    Refusal{"mesh_shade", MESH_FIRST + 5}, Refusal{"mesh_tag", MESH_FIRST + 6},
                    Refusal{"carve_stack", CARVE}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.where); });

TEST(Workspace, HoldsEverythingUntilFreedThenReleasesInOrder) {
  host::kernel::memory_seam::reset();
  OwnWorkspace ws;
  ASSERT_TRUE(ws.alloc());
  EXPECT_EQ(host::kernel::memory_seam::blocks_held(), static_cast<size_t>(CARVE));

  // The grids and carve_stack come from the heap, the mesh arrays are huge blocks.
  const auto acquired = host::kernel::memory_seam::events();
  // Exactly one event per block: nothing was released while the workspace was being built.
  ASSERT_EQ(acquired.size(), static_cast<size_t>(CARVE));
  for (long request = 1; request <= CARVE; ++request) {
    const bool huge = request >= MESH_FIRST && request < CARVE;
    EXPECT_EQ(acquired[request - 1].pool,
              huge ? host::kernel::memory_seam::Pool::huge : host::kernel::memory_seam::Pool::heap)
        << "request " << request;
  }
  // Events are indexed from 0 and requests from 1, hence the subtraction of 1 throughout.
  EXPECT_EQ(acquired[MAZE_ROW0 - 1].bytes, static_cast<size_t>(fixed::MAZE_COLS));
  EXPECT_EQ(acquired[WALL_ROW0 - 1].bytes, static_cast<size_t>(fixed::WALL_COLS));
  EXPECT_EQ(acquired[MESH_FIRST - 1].bytes, fixed::MESH_POINTS * 4u);
  // MESH_FIRST + 3 is order_row, with two bytes a point; MESH_FIRST + 5 below is mesh_shade, with
  // one.
  EXPECT_EQ(acquired[MESH_FIRST + 3 - 1].bytes, fixed::MESH_POINTS * 2u);
  EXPECT_EQ(acquired[MESH_FIRST + 5 - 1].bytes, fixed::MESH_POINTS * 1u);
  EXPECT_EQ(acquired[CARVE - 1].bytes, fixed::CELL_COUNT * 3u);

  for (int32_t k = 0; k < fixed::MESH_POINTS; ++k) {
    ASSERT_TRUE(ws.x[k] == 0 && ws.y[k] == 0 && ws.z[k] == 0 && ws.row[k] == 0 && ws.col[k] == 0 &&
                ws.shade[k] == 0 && ws.tag[k] == 0)
        << "mesh element " << k << " is not zero";
  }
  // Writes to the far corner of each grid, which only works if the last row has its own block and
  // its full width.
  ws.maze[fixed::MAZE_MAX_ROW][fixed::MAZE_MAX_COL] = 'W';
  ws.wall[fixed::WALL_MAX_ROW][fixed::WALL_MAX_COL] = 'W';

  ws.release();
  EXPECT_EQ(host::kernel::memory_seam::blocks_held(), 0u);
  std::vector<long> expected;
  // Not simply the reverse of the requests: the mesh arrays go latest first, then the two grids,
  // and carve_stack, though requested last, is released last as well.
  append_down(expected, CARVE - 1, MESH_FIRST);
  append_grids(expected);
  expected.push_back(CARVE);
  EXPECT_EQ(released_requests(host::kernel::memory_seam::events()), expected);
}

}  // namespace
