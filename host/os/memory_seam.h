// Test seam of the memory services: fail one chosen request, and record every request and release.
#pragma once
#include <cstddef>
#include <vector>

namespace memory_seam {

enum class Pool { heap, huge };

struct Event {
  bool acquire;  // true: a block obtained, false: a block released
  Pool pool;
  const void* block;
  size_t bytes;  // bytes asked for (0 on a release)
};

// From now on, count requests from 1 and refuse the n-th one (0: refuse none).
void fail_request(long n);
// Forget the log and the refusal; start counting again.
void reset();
std::vector<Event> events();
// Blocks obtained and not yet released since the last reset.
size_t blocks_held();

}  // namespace memory_seam
