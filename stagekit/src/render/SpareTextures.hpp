#pragma once
// The storage of large textures freed a moment ago, kept to be filled again. A driver that
// maps new storage for every texture (llvmpipe does) pays a page fault for each 4 KiB of it
// at the first write: about 1.5 ms for a 768 x 1024 picture, in the frame that makes it.
// A texture of the same size made soon after (a capture read back, a transition's target,
// a still copy) takes such a name and writes into memory that is already there.

#include <GLES2/gl2.h>

#include <cstddef>

namespace stagekit::render {

class SpareTextures {
public:
    // Smaller textures are deleted at once: their storage faults in within a few dozen
    // microseconds.
    static constexpr std::size_t kMinTexels = 256 * 1024;
    // The most recently freed are kept, the oldest deleted: enough for a transition's two
    // targets and a capture. Between uses they hold no more than the frame that freed them
    // had in use.
    static constexpr std::size_t kKept = 3;

    // Takes a freed name of width x height RGBA storage: kept when large, deleted otherwise
    // (a current context is needed).
    static void give(GLuint name, int width, int height);
    // A kept name of exactly that size, its storage defined but not cleared; 0 when none.
    static GLuint take(int width, int height);
    // Deletes every kept name (the renderer is going).
    static void release();
    // Drops every kept name without a GL call: the context they belonged to is gone.
    static void forget();
    // Bytes of the storage kept now.
    static std::size_t bytes();
};

} // namespace stagekit::render
