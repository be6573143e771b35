#include "HeapSettings.hpp"

#include <malloc.h>

namespace mendora::launcher {

void keepLargeBlocksInTheHeap() {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // A fixed threshold also stops glibc's own raising of it, which only follows the first
    // free of each larger size.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

} // namespace mendora::launcher
