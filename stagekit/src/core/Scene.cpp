/*
 * Makes a node the size of the window, placed by its lower left corner but scaled and rotated
 * about its middle.
 */
#include "stagekit/core/Scene.hpp"

#include "stagekit/core/Director.hpp"

namespace stagekit {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace stagekit
