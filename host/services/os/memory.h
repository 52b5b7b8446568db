// The two memory services: the general heap, and zero-filled huge blocks.
#pragma once
#include <cstddef>
#include <cstdint>

void* heap_alloc(size_t bytes);
void heap_free(void* block);

// A zero-filled block of count elements of size bytes, addressable as one flat array.
void* huge_alloc(int32_t count, size_t size);
void huge_free(void* block);
