// The general heap and the huge-block allocator, with the machine's limit and the tests' seam.
#include "os/memory.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>

#include "kernel/memory_control.h"
#include "slots/installed.h"

namespace host::kernel {
namespace {

// Serves both allocators from the C heap while keeping the installed account of blocks and bytes.
// Each request passes through acquire(), which counts it, applies the chosen refusal and the
// limit, and enters the block; release() takes it out again. The account's guard is held
// throughout, so the count, the log and the total change together.
slots::Installed<MemoryAccount> installed_account;

MemoryAccount& account() { return installed_account.get(); }

// What a new block holds: whatever its bytes held before, or zeros.
enum class Contents { as_left, zeroed };

void* acquire(memory_seam::Pool pool, size_t bytes, Contents contents) {
  MemoryAccount& a = account();
  std::lock_guard lock(a.guard);
  ++a.requests_made;
  // Refused requests count too, and equality makes the refusal happen once: after fail_request(2)
  // the first request passes, the second fails and the third passes.
  if (a.refused_request != 0 && a.requests_made == a.refused_request) return nullptr;
  // With a limit of 1000 and 600 held, 400 bytes are granted and 401 refused.
  if (a.limit != 0 && bytes > a.limit - a.bytes_held) return nullptr;
  // Zero bytes become one, so that a null result means refusal alone; the account still enters 0.
  void* block = contents == Contents::zeroed ? std::calloc(1, bytes ? bytes : 1)
                                             : std::malloc(bytes ? bytes : 1);
  if (block == nullptr) return nullptr;
  // A block that cannot be kept account of is refused like one that cannot be had.
  try {
    a.outstanding.emplace(block, bytes);
    if (a.recording) a.recorded.push_back({true, pool, block, bytes});
  } catch (const std::bad_alloc&) {
    // Needed when the log, not the map, ran out of memory; otherwise it finds nothing to erase.
    a.outstanding.erase(block);
    std::free(block);
    return nullptr;
  }
  a.bytes_held += bytes;
  return block;
}

void release(memory_seam::Pool pool, void* block) {
  if (block == nullptr) return;
  MemoryAccount& a = account();
  std::lock_guard lock(a.guard);
  // A block this account doesn't know, such as one obtained before a reset, is freed without
  // changing the total.
  if (const auto held = a.outstanding.find(block); held != a.outstanding.end()) {
    a.bytes_held -= held->second;
    a.outstanding.erase(held);
  }
  if (a.recording) a.recorded.push_back({false, pool, block, 0});
  std::free(block);
}

}  // namespace

MemoryAccount* install_memory_account(MemoryAccount* installed) {
  return installed_account.install(installed);
}

void limit_memory(size_t bytes) {
  MemoryAccount& a = account();
  std::lock_guard lock(a.guard);
  a.limit = bytes;
}

namespace memory_seam {

void fail_request(long n) {
  MemoryAccount& a = account();
  std::lock_guard lock(a.guard);
  a.requests_made = 0;
  a.refused_request = n;
  a.recording = true;
}

void reset() {
  MemoryAccount& a = account();
  std::lock_guard lock(a.guard);
  a.requests_made = 0;
  a.refused_request = 0;
  a.recording = true;
  a.recorded.clear();
  // Forgets the blocks without freeing them; their holders still release them. The limit stays.
  a.outstanding.clear();
  a.bytes_held = 0;
}

std::vector<Event> events() {
  MemoryAccount& a = account();
  std::lock_guard lock(a.guard);
  return a.recorded;
}

size_t blocks_held() {
  MemoryAccount& a = account();
  std::lock_guard lock(a.guard);
  return a.outstanding.size();
}

}  // namespace memory_seam
}  // namespace host::kernel

using host::kernel::memory_seam::Pool;

void* heap_alloc(size_t bytes) {
  return host::kernel::acquire(Pool::heap, bytes, host::kernel::Contents::as_left);
}
void heap_free(void* block) { host::kernel::release(Pool::heap, block); }

void* huge_alloc(int32_t count, size_t size) {
  // A negative count would become an enormous size_t.
  if (count < 0) return nullptr;
  return host::kernel::acquire(Pool::huge, static_cast<size_t>(count) * size,
                               host::kernel::Contents::zeroed);
}
void huge_free(void* block) { host::kernel::release(Pool::huge, block); }
