#include "salon/NailPolishMask.hpp"

#include "stagekit/RenderTexture.hpp"
#include "stagekit/Sprite.hpp"

#include <vector>

using namespace stagekit;

NailPolishMask* NailPolishMask::createMaskForObject(Node* object, Node* object2, Sprite* mask1,
                                                    Sprite* mask2, Sprite* mask3, Sprite* mask4,
                                                    Sprite* mask5) {
    const std::vector<Node*> objects{object, object2};
    const std::vector<Sprite*> masks{mask1, mask2, mask3, mask4, mask5};
    if (!checkParts(objects, masks)) return nullptr;
    auto* node = new NailPolishMask();
    if (!node->initWithObjects(objects, masks)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}
