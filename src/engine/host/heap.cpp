#include "engine/host/heap.h"

#include <malloc.h>

namespace tuppence::Heap {
namespace {

constexpr int kLargeBlockBytes = 1 << 20;
// Fixing the bar for large blocks also fixes how much free memory the top of a heap may hold before it is
// given back, at 128 KiB.
constexpr int kKeptTopBytes = 4 << 20;

}  // namespace

void KeepFramesAndGiveBackSizes() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
#endif
}

void GiveBackFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace tuppence::Heap
