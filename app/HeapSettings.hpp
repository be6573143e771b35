#pragma once
// How the launcher's processes (the game, the random-input program, the frame benchmark) keep
// their memory: see keepLargeBlocksInTheHeap.

namespace mendora::launcher {

// Keeps freed memory in the heap, large blocks too, before any thread starts. The software GL
// driver allocates and frees its per-frame memory, and a texture's storage, a read-back or a
// decoded picture is megabytes: by glibc's defaults the heap would shrink and grow again every
// frame, and each block above the mapping threshold would be mapped for itself and unmapped
// when freed, so every one of its pages faulted in again at its next use (a scene's set-up,
// the designer's capture). Up to 32 MB (glibc's largest threshold; a 2048 x 2048 picture is
// 16 MB) a block is carved from the heap and its pages are reused.
void keepLargeBlocksInTheHeap();

} // namespace mendora::launcher
