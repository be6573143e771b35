/*
 * Builds the mask node in two steps, allocation and then a check of its seven parts, so a caller
 * gets either a fully initialised node or null.
 */
#include "salon/NailPolishMask.hpp"

#include "kit/KitAssert.hpp"

#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"

#include <algorithm>
#include <vector>

using namespace stagekit;

NailPolishMask* NailPolishMask::createMaskForObject(Node* object, Node* object2, Sprite* mask1,
                                                    Sprite* mask2, Sprite* mask3, Sprite* mask4,
                                                    Sprite* mask5) {
    auto* node = new NailPolishMask();
    if (!node->initWithObject(object, object2, mask1, mask2, mask3, mask4, mask5)) {
        // The node is not in the autorelease pool yet, so a failed one is deleted directly; after
        // autorelease() this would free it twice.
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool NailPolishMask::initWithObject(Node* object, Node* object2, Sprite* mask1, Sprite* mask2,
                                    Sprite* mask3, Sprite* mask4, Sprite* mask5) {
    const std::vector<Node*> objects{object, object2};
    const std::vector<Sprite*> masks{mask1, mask2, mask3, mask4, mask5};
    const bool objectsThere = std::find(objects.begin(), objects.end(), nullptr) == objects.end();
    const bool masksThere = std::find(masks.begin(), masks.end(), nullptr) == masks.end();
    KIT_ASSERT_IN(objectsThere, "Invalid sprite for object", "initWithObject");
    KIT_ASSERT_IN(masksThere, "Invalid sprite for mask", "initWithObject");
    // The && stops at the first false, so initWithObjects never receives a null part: with only
    // mask3 null, masksThere is false and createMaskForObject returns null.
    return objectsThere && masksThere && initWithObjects(objects, masks);
}
