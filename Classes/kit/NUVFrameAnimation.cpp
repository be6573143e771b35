/*
 * Turns an array of string objects into a frame animation, keeping their order; entries of another
 * type are skipped, and a null array counts as empty.
 */
#include "kit/NUVFrameAnimation.hpp"

#include "kit/NUVArray.hpp"
#include "kit/NUVString.hpp"

using namespace stagekit;

Animate* NUVFrameAnimation::applyFrame(float delay, const NUVArray* names) {
    std::vector<std::string> frames;
    if (names)
        for (const Ref<Object>& o : names->objects())
            if (auto* name = dynamic_cast<NUVString*>(o.get()))
                frames.push_back(name->fetchstring());
    return Animate::create(std::move(frames), delay, false);
}
