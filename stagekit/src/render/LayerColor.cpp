/*
 * Draws a rectangle of one colour: creation stores the colour, opacity and content size, and
 * draw() builds the polygon from them afresh, so later changes show at the next draw.
 */
#include "stagekit/render/LayerColor.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/render/Renderer.hpp"

namespace stagekit {

LayerColor* LayerColor::create(Color4B color) {
    // Read once, at creation: nothing here follows a later change of the window size.
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    LayerColor* layer = createAutoreleased<LayerColor>();
    layer->initWithColor(color, width, height);
    return layer;
}

bool LayerColor::init() {
    return Layer::init();
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    setColor({color.r, color.g, color.b});
    // Alpha is kept apart, as the opacity; draw() joins it to the colour again.
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::draw() {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer) return;
    const Size s = getContentSize();
    const Vec2 corners[4] = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
    const Color3B c = getColor();
    // Bytes become fractions: an opacity of 51 gives 0.2.
    const Color4F colour{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, getOpacity() / 255.0f};
    renderer->drawSolidPolygon(corners, 4, colour, blend_);
}

} // namespace stagekit
