// The general heap and the huge-block allocator, with the machine's limit and the tests' seam.
#include "os/memory.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>

#include "kernel/memory_control.h"

namespace host::kernel {
namespace {

std::mutex guard;
long requests_made = 0;
long refused_request = 0;
bool recording = false;
std::vector<memory_seam::Event> recorded;
std::unordered_map<const void*, size_t> outstanding;  // block and its size
size_t bytes_held = 0;
size_t memory_limit = 0;  // 0: as much as this host has

void* acquire(memory_seam::Pool pool, size_t bytes, bool zeroed) {
  std::lock_guard lock(guard);
  ++requests_made;
  if (refused_request != 0 && requests_made == refused_request) return nullptr;
  if (memory_limit != 0 && bytes > memory_limit - bytes_held) return nullptr;
  void* block = zeroed ? std::calloc(1, bytes ? bytes : 1) : std::malloc(bytes ? bytes : 1);
  if (block == nullptr) return nullptr;
  // A block that cannot be kept account of is refused like one that cannot be had.
  try {
    outstanding.emplace(block, bytes);
    if (recording) recorded.push_back({true, pool, block, bytes});
  } catch (const std::bad_alloc&) {
    outstanding.erase(block);
    std::free(block);
    return nullptr;
  }
  bytes_held += bytes;
  return block;
}

void release(memory_seam::Pool pool, void* block) {
  if (block == nullptr) return;
  std::lock_guard lock(guard);
  if (const auto held = outstanding.find(block); held != outstanding.end()) {
    bytes_held -= held->second;
    outstanding.erase(held);
  }
  if (recording) recorded.push_back({false, pool, block, 0});
  std::free(block);
}

}  // namespace

void limit_memory(size_t bytes) {
  std::lock_guard lock(guard);
  memory_limit = bytes;
}

namespace memory_seam {

void fail_request(long n) {
  std::lock_guard lock(guard);
  requests_made = 0;
  refused_request = n;
  recording = true;
}

void reset() {
  std::lock_guard lock(guard);
  requests_made = 0;
  refused_request = 0;
  recording = true;
  recorded.clear();
  outstanding.clear();
  bytes_held = 0;
}

std::vector<Event> events() {
  std::lock_guard lock(guard);
  return recorded;
}

size_t blocks_held() {
  std::lock_guard lock(guard);
  return outstanding.size();
}

}  // namespace memory_seam
}  // namespace host::kernel

using host::kernel::memory_seam::Pool;

void* heap_alloc(size_t bytes) { return host::kernel::acquire(Pool::heap, bytes, false); }
void heap_free(void* block) { host::kernel::release(Pool::heap, block); }

void* huge_alloc(int32_t count, size_t size) {
  if (count < 0) return nullptr;
  return host::kernel::acquire(Pool::huge, static_cast<size_t>(count) * size, true);
}
void huge_free(void* block) { host::kernel::release(Pool::huge, block); }
