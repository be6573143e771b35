#pragma once
// A node that can show a picture by name: what frame animations drive (sprites implement it).

#include <string>

namespace stagekit {

class FrameDisplay {
public:
    virtual ~FrameDisplay() = default;
    // Shows the named picture (through the texture cache); false when it cannot be loaded,
    // in which case the node keeps what it showed.
    virtual bool showFrame(const std::string& picture) = 0;
    // The name of the picture shown now (empty when unknown).
    virtual std::string shownFrame() const = 0;
};

} // namespace stagekit
