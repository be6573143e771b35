#pragma once
// GrowthWatch: the engine's live counts (objects, nodes, textures and their bytes) sampled at
// every checkpoint of a session, and the verdict whether they grow without bound. A session
// moves between scenes, so the counts go up and down; what a leak does is raise the floor:
// the lowest count of the last quarter of the samples lies above the highest of the first
// half by more than an eighth, and by more than a slack for the caches that fill as new
// places are reached. A slow leak shows once it has grown by about its scene's own count:
// the long storms find what the short ones cannot.

#include <cstddef>
#include <string>
#include <vector>

namespace mendora::monkey {

struct LiveCounts {
    std::size_t objects = 0;
    std::size_t nodes = 0;
    std::size_t textures = 0;
    std::size_t textureBytes = 0;

    // The engine's counts now.
    static LiveCounts now();
};

class GrowthWatch {
public:
    // Fewer samples than this say nothing about growth.
    static constexpr std::size_t kMinSamples = 8;

    void add(const LiveCounts& counts) { samples_.push_back(counts); }
    std::size_t samples() const { return samples_.size(); }
    // The highest of each count so far.
    LiveCounts peak() const;
    // Empty when no count grows without bound; otherwise which one and its figures.
    std::string verdict() const;

private:
    std::vector<LiveCounts> samples_;
};

} // namespace mendora::monkey
