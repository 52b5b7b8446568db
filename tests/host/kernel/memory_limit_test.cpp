// The emulated machine's memory size: requests past it are refused, released blocks count again.
#include <gtest/gtest.h>

#include "kernel/memory_control.h"
#include "os/memory.h"
#include "support/workspace.h"

namespace {

TEST(MemoryLimit, BothAllocatorsShareTheLimit) {
  host::kernel::limit_memory(1000);
  void* heap = heap_alloc(600);
  ASSERT_NE(heap, nullptr);
  EXPECT_EQ(huge_alloc(100, 5), nullptr);  // 500 more would pass 1000
  // 600 and 4 * 100 make exactly 1000: a request that just reaches the limit is granted, and it
  // leaves nothing for the single byte asked for next.
  void* huge = huge_alloc(100, 4);
  ASSERT_NE(huge, nullptr);
  EXPECT_EQ(heap_alloc(1), nullptr);
  heap_free(heap);
  void* again = heap_alloc(600);
  EXPECT_NE(again, nullptr);
  heap_free(again);
  huge_free(huge);
}

TEST(MemoryLimit, AMachineTooSmallForTheWorkspaceRefusesItWhole) {
  host::kernel::limit_memory(2'000'000);
  OwnWorkspace workspace;
  EXPECT_FALSE(workspace.alloc());
  // The refused allocation must hand back whatever blocks it got before the one that failed, so
  // none may still be held here.
  EXPECT_EQ(host::kernel::memory_seam::blocks_held(), 0u);
  host::kernel::limit_memory(3'500'000);
  ASSERT_TRUE(workspace.alloc());
  workspace.release();
  EXPECT_EQ(host::kernel::memory_seam::blocks_held(), 0u);
}

}  // namespace
