/*
 * Replaces the global operator new and delete with malloc and free, counting the calls to new
 * separately for each thread.
 */
#include "rest/allocation_count.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local long count = 0;

}  // namespace

long tuppence::AllocationCount() { return count; }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++count;
  // malloc(0) may return null, which the throwing form would take for a lack of memory.
  return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
