#pragma once
// Whether the places a treatment board puts things at (injuries, germs, thorns, drops, the
// plaster's place) lie on the limb: each place's point, carried into the limb sprite's own
// space, must fall on an opaque pixel of the limb's picture, so the child sees the injury on
// the skin and not beside the leg, over the mirror or on the girl's face.

#include "kit/Canvas.hpp"

#include "stagekit/core/Node.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/Sprite.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace treatment_test {

// One place of a board: a name for the report and the node standing there.
struct LimbPlace {
    std::string name;
    const stagekit::Node* node;
};

// A place lies on the limb from this alpha up (the limb's skin is drawn fully opaque; only its
// antialiased rim is less).
inline constexpr int kOpaque = 250;

// The places whose point does not lie on an opaque pixel of the limb sprite, which shows the
// generated picture named picture; each as "name (x, y) alpha a", x and y in canvas units.
inline std::vector<std::string> placesOffTheLimb(const stagekit::Sprite* limb,
                                                 const std::string& picture,
                                                 const std::vector<LimbPlace>& places) {
    std::vector<std::string> off;
    stagekit::Image* image =
        stagekit::Image::createWithFile(std::string(MENDORA_ASSET_DIR) + "/" + picture);
    EXPECT_NE(image, nullptr) << picture;
    if (!image) return off;
    const stagekit::Size size = limb->getContentSize();
    for (const LimbPlace& place : places) {
        const stagekit::Vec2 world =
            place.node->getParent()->convertToWorldSpace(place.node->getPosition());
        const stagekit::Vec2 local = limb->convertToNodeSpace(world);
        // Content points to the picture's pixels (rows top-down).
        const int x = static_cast<int>(std::floor(local.x * image->getWidth() / size.width));
        const int y = static_cast<int>(
            std::floor((size.height - local.y) * image->getHeight() / size.height));
        int alpha = 0;
        if (x >= 0 && y >= 0 && x < image->getWidth() && y < image->getHeight())
            alpha = image->pixel(x, y)[3];
        if (alpha >= kOpaque) continue;
        const stagekit::Vec2 p = place.node->getPosition();
        char line[160];
        std::snprintf(line, sizeof line, "%s (%.0f, %.0f) alpha %d", place.name.c_str(),
                      p.x / canvas::sx, p.y / canvas::sy, alpha);
        off.push_back(line);
    }
    return off;
}

// Adds the numbered places first..last of a list under name k.
template <class List>
void addPlaces(std::vector<LimbPlace>& places, const std::string& name, const List& list, int first,
               int last) {
    for (int k = first; k <= last; ++k) places.push_back({name + " " + std::to_string(k), list[k]});
}

} // namespace treatment_test
