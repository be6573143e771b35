#pragma once
// SceneSelfCheck: what a scene says about itself to the random-input run. After a storm of
// input, once every finger is up and the scene has idled a few seconds, a child must be able
// to go on playing: a tool (or anything else the finger drags) still held with no finger
// on the screen, a tray left disabled with no tool in the finger, a paging that never ends, or
// a picker, board or viewer left open with nothing to close it is a stuck game.
// Scenes that can get stuck that way implement this; the others need not.

#include <string>

class SceneSelfCheck {
public:
    virtual ~SceneSelfCheck() = default;
    // Empty when a child can go on from here; otherwise a short description of what is stuck
    // (for example "tray disabled, no tool held").
    virtual std::string stuckReason() const = 0;
};
