#pragma once
// Scene: the root of what is on screen; the director runs one at a time.

#include "stagekit/core/Node.hpp"

namespace stagekit {

class Scene : public Node {
public:
    // A new auto-released scene the size of the window.
    static Scene* create();
    bool init() override;
};

} // namespace stagekit
