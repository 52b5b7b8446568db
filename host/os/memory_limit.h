// The emulated machine's memory: how much the heap and the huge allocator hand out together.
#pragma once
#include <cstddef>

// From now on a request that would bring the bytes held past `bytes` is refused
// (0: no limit beyond this host's own).
void limit_memory(size_t bytes);
