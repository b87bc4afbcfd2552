#pragma once

namespace tuppence {

// How often this thread has called operator new.
long AllocationCount();

}  // namespace tuppence
