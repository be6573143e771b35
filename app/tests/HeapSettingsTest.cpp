// A block of a decoded picture's size, freed, stays in the heap for the next one: it is
// neither mapped for itself nor handed back, so its pages do not fault in again.

#include "HeapSettings.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace mendora::launcher {
namespace {

TEST(HeapSettingsTest, APictureSizedBlockComesFromTheHeapAndStaysThere) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator stands in for glibc's heap";
#endif
    keepLargeBlocksInTheHeap();
    constexpr std::size_t kBlock = 4u << 20; // a 1024 x 1024 picture
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* block = std::malloc(kBlock);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, kBlock);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "not mapped for itself";
    std::free(block);
    EXPECT_GE(mallinfo2().fordblks, kBlock) << "kept in the heap, free for the next block";
}

} // namespace
} // namespace mendora::launcher
