#pragma once

namespace tuppence::Heap {

// How the C library's allocator keeps memory, set once before the window opens. The buffers for a window
// size run to tens of MiB: each is mapped apart, so that it goes back to the system when the size changes,
// where the allocator would otherwise raise that bar once the first is freed, and keep them. The driver's
// memory for a frame, some 2 MiB of small blocks, is kept between frames rather than given back at each
// frame's end and touched again, which cost 400 page faults a frame and an eighth of its time.
void KeepFramesAndGiveBackSizes();

// Gives back the free memory that the allocator keeps, as a window size that is gone leaves it.
void GiveBackFreeMemory();

}  // namespace tuppence::Heap
