#pragma once
// ProgressTimer: shows a part of a sprite's picture by percentage, as a radial sweep from
// twelve o'clock (clockwise, or counter-clockwise when reversed) about a midpoint, or as a
// bar growing from the midpoint at a per-axis change rate.

#include "stagekit/core/Node.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/render/BlendFunc.hpp"
#include "stagekit/render/Sprite.hpp"

namespace stagekit {

class ProgressTimer : public Node, public BlendProtocol {
public:
    enum class Type { Radial, Bar };

    // A new auto-released progress node showing sprite (retained; not a child).
    static ProgressTimer* create(Sprite* sprite);
    bool init() override { return Node::init(); }
    bool initWithSprite(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // 0 shows nothing, 100 the whole picture; clamped.
    void setPercentage(float percent);
    float getPercentage() const { return percent_; }
    // Radial: counter-clockwise instead of clockwise.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }
    // Where the sweep or the bar starts, as fractions of the content size.
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    // Bar: how much each axis follows the percentage (1: grows with it, 0: always full).
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    Sprite* getSprite() const { return sprite_.get(); }

    // Colour and opacity are the sprite's.
    void setColor(Color3B c) override;
    void setOpacity(std::uint8_t o) override;
    void setBlendFunc(BlendFunc blend) override;
    BlendFunc getBlendFunc() const override;

    void draw() override;

private:
    void drawRadial();
    void drawBar();
    Ref<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percent_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
};

} // namespace stagekit
