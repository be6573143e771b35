#pragma once
// TapTargets: where a child would put a finger on the running scene. Found afresh from the
// node tree at every gesture, so any scene, also one that arrives tomorrow, is covered: its
// menu items (buttons, tray tools) and its visible pictures.

#include "stagekit/core/Geometry.hpp"

#include <vector>

namespace stagekit {
class Node;
}

namespace mendora::monkey {

struct TapTarget {
    stagekit::Rect box; // in design points, clipped to the window
    int weight;         // enabled menu items draw more taps than pictures
};

// Enabled and disabled menu items and visible sprites under root that are shown (every
// ancestor visible, not fully transparent) and lie at least partly in the window.
std::vector<TapTarget> findTapTargets(const stagekit::Node* root);

} // namespace mendora::monkey
