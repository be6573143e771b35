#pragma once
// DelayTime: waits (in sequences).

#include "stagekit/core/Action.hpp"

namespace stagekit {

class DelayTime : public ActionInterval {
public:
    // A wait of duration seconds; null for a non-finite duration.
    static DelayTime* create(float duration);
    bool init(float duration);
    void update(float t) override;
};

} // namespace stagekit
