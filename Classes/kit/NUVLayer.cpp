/*
 * Creates engine layers and adjusts their position, scale and actions; null layers are ignored.
 */
#include "kit/NUVLayer.hpp"

#include "stagekit/core/Action.hpp"

using namespace stagekit;

Layer* NUVLayer::layerAdd(Node* parent) {
    Layer* layer = Layer::create();
    // Without a parent the layer is returned unattached, and the caller has to add or retain it to
    // keep it.
    if (parent) parent->addChild(layer);
    return layer;
}

void NUVLayer::applyPosition(Node* layer, float x, float y) {
    if (layer) layer->setPosition(x, y);
}

void NUVLayer::applyScaleX(Node* layer, float factor) {
    if (layer) layer->setScaleX(factor);
}

void NUVLayer::applyScaleY(Node* layer, float factor) {
    if (layer) layer->setScaleY(factor);
}

void NUVLayer::applyAction(Node* layer, Action* action) {
    if (layer && action) layer->runAction(action);
}
