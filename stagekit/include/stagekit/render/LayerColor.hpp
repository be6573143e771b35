#pragma once
// LayerColor: a layer filled with one colour (its colour and opacity), with a blend function.

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/BlendFunc.hpp"

namespace stagekit {

class LayerColor : public Layer, public BlendProtocol {
public:
    // A window-size layer of the colour (alpha is the opacity).
    static LayerColor* create(Color4B color);
    // A layer of the colour and size.
    static LayerColor* create(Color4B color, float width, float height);

    bool init() override;
    bool initWithColor(Color4B color, float width, float height);

    void setBlendFunc(BlendFunc blend) override { blend_ = blend; }
    BlendFunc getBlendFunc() const override { return blend_; }

    void draw() override;

private:
    BlendFunc blend_;
};

} // namespace stagekit
