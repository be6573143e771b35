#pragma once
// Instant visibility factories.

#include "stagekit/actions/InstantActions.hpp"

class NUVHide {
public:
    // Hides the node at once.
    static stagekit::Hide* create() { return stagekit::Hide::create(); }
};

class NUVShow {
public:
    // Shows the node at once.
    static stagekit::Show* create() { return stagekit::Show::create(); }
};
