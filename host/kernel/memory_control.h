// The host's hold on the memory services: how much the machine has, and the tests' seam.
#pragma once
#include <cstddef>
#include <vector>

namespace host::kernel {

// From now on a request that would bring the bytes held past `bytes` is refused
// (0: no limit beyond this host's own).
void limit_memory(size_t bytes);

// Test seam: fail one chosen request, and record every request and release.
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

}  // namespace host::kernel
