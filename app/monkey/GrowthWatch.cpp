#include "GrowthWatch.hpp"

#include "stagekit/core/Node.hpp"
#include "stagekit/core/Object.hpp"
#include "stagekit/render/Texture2D.hpp"

#include <algorithm>
#include <cstdio>

namespace mendora::monkey {

namespace {
struct Measure {
    const char* name;
    std::size_t LiveCounts::*count;
    std::size_t slack; // growth below this is the caches filling, not a leak
};
// Nodes first: a leak of nodes also leaks objects, and the node count says more.
constexpr Measure kMeasures[] = {
    {"nodes", &LiveCounts::nodes, 128},
    {"textures", &LiveCounts::textures, 16},
    {"texture bytes", &LiveCounts::textureBytes, 32u << 20},
    {"objects", &LiveCounts::objects, 256},
};
} // namespace

LiveCounts LiveCounts::now() {
    return {stagekit::Object::liveCount(), stagekit::Node::liveCount(),
            stagekit::Texture2D::liveCount(), stagekit::Texture2D::liveBytes()};
}

LiveCounts GrowthWatch::peak() const {
    LiveCounts p;
    for (const LiveCounts& s : samples_)
        for (const Measure& m : kMeasures) p.*m.count = std::max(p.*m.count, s.*m.count);
    return p;
}

std::string GrowthWatch::verdict() const {
    if (samples_.size() < kMinSamples) return {};
    const std::size_t half = samples_.size() / 2;
    const std::size_t lastQuarter = samples_.size() - samples_.size() / 4;
    for (const Measure& m : kMeasures) {
        std::size_t early = 0;
        for (std::size_t i = 0; i < half; ++i) early = std::max(early, samples_[i].*m.count);
        std::size_t late = samples_[lastQuarter].*m.count;
        for (std::size_t i = lastQuarter; i < samples_.size(); ++i)
            late = std::min(late, samples_[i].*m.count);
        // An eighth more than the early peak, and at least the slack.
        const std::size_t allowed = early + std::max(m.slack, early / 8);
        if (late > allowed) {
            char text[200];
            std::snprintf(text, sizeof text,
                          "growth: live %s keep rising: at most %zu in the first half of %zu "
                          "checkpoints, at least %zu in the last quarter",
                          m.name, early, samples_.size(), late);
            return text;
        }
    }
    return {};
}

} // namespace mendora::monkey
