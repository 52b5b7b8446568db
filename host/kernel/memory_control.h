// The host's hold on the memory services: how much the machine has, and the tests' seam.
#pragma once
#include <cstddef>
#include <mutex>
#include <unordered_map>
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

// The memory of one machine: its limit, the blocks it holds, and the seam's count, refusal
// and log, all under `guard`. A block released while another machine is installed is freed
// all the same.
struct MemoryAccount {
  std::mutex guard;
  long requests_made = 0;
  long refused_request = 0;
  bool recording = false;
  std::vector<memory_seam::Event> recorded;
  std::unordered_map<const void*, size_t> outstanding;  // block and its size
  size_t bytes_held = 0;
  size_t limit = 0;  // 0: as much as this host has
};
// From now on the memory services and the functions above reach this one (a Machine's,
// which outlives the installation); null: the process's own again, from its first use.
// Returns the one installed before.
MemoryAccount* install_memory_account(MemoryAccount* account);

}  // namespace host::kernel
