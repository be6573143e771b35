/*
 * Draws a sprite's picture in part, as a bar or a pie, according to a percentage. The sprite is
 * not visited by the drawing here: its texture, texture coordinates, size, colour and blend are
 * read from it at each draw. Both shapes are worked out in a unit square with y upwards, and
 * QuadMap turns its points into vertices. Colour, opacity and blend set on the timer are therefore
 * passed on to the sprite.
 */
#include "stagekit/render/ProgressTimer.hpp"

#include "stagekit/render/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace stagekit {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* timer = createAutoreleased<ProgressTimer>();
    return timer->initWithSprite(sprite) ? timer : nullptr;
}

// The content size is copied once, here, whereas drawing asks the sprite for its size each time.
bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) return false;
    sprite_ = sprite;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setPercentage(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

// Kept inside the unit square: drawRadial's rays start here and count on distances to the sides
// that are not negative.
void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setColor(Color3B c) {
    Node::setColor(c);
    if (sprite_) sprite_->setColor(c);
}

void ProgressTimer::setOpacity(std::uint8_t o) {
    Node::setOpacity(o);
    if (sprite_) sprite_->setOpacity(o);
}

void ProgressTimer::setBlendFunc(BlendFunc blend) {
    if (sprite_) sprite_->setBlendFunc(blend);
}

BlendFunc ProgressTimer::getBlendFunc() const {
    return sprite_ ? sprite_->getBlendFunc() : BlendFunc{};
}

namespace {
// Maps points of the unit square onto the sprite's quad: position and texture coordinate.
struct QuadMap {
    Size size;
    Sprite::TexCoords tc;
    const AffineTransform* m;
    std::uint8_t col[4];

    // Positions leave here already transformed by the model view; texture coordinates run linearly
    // from left to right and from bottom to top.
    Vertex at(Vec2 unit) const {
        const Vec2 p = m->apply({unit.x * size.width, unit.y * size.height});
        return {p.x,
                p.y,
                tc.left + (tc.right - tc.left) * unit.x,
                tc.bottom + (tc.top - tc.bottom) * unit.y,
                col[0],
                col[1],
                col[2],
                col[3]};
    }
};
} // namespace

void ProgressTimer::draw() {
    if (!sprite_ || !sprite_->getTexture() || percent_ <= 0) return;
    if (type_ == Type::Radial)
        drawRadial();
    else
        drawBar();
}

void ProgressTimer::drawBar() {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer) return;
    QuadMap map{sprite_->getContentSize(), sprite_->texCoords(), &renderer->modelView(), {}};
    sprite_->vertexColor(map.col);
    const float t = percent_ / 100;
    // Per axis: a rate of 1 grows with the percentage, 0 stays full.
    const float ax = barChangeRate_.x * t + (1 - barChangeRate_.x);
    const float ay = barChangeRate_.y * t + (1 - barChangeRate_.y);
    // The box grows out of the midpoint. With midpoint (0.5, 0.5), rate (1, 0) and 25 percent, ax
    // is 0.25 and ay is 1, so x runs from 0.375 to 0.625 and y from 0 to 1. With midpoint x at 0
    // it would fill from the left edge.
    const Vec2 lo{midpoint_.x * (1 - ax), midpoint_.y * (1 - ay)};
    const Vec2 hi{midpoint_.x + (1 - midpoint_.x) * ax, midpoint_.y + (1 - midpoint_.y) * ay};
    const Vertex quad[4] = {map.at(lo), map.at({hi.x, lo.y}), map.at({lo.x, hi.y}), map.at(hi)};
    renderer->drawQuads(sprite_->getTexture(), sprite_->getBlendFunc(), quad, 1);
}

void ProgressTimer::drawRadial() {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer) return;
    QuadMap map{sprite_->getContentSize(), sprite_->texCoords(), &renderer->modelView(), {}};
    sprite_->vertexColor(map.col);
    constexpr float kTau = 2 * std::numbers::pi_v<float>;
    const float sweep = kTau * percent_ / 100;
    // Angles run from twelve o'clock; the sign turns clockwise into counter-clockwise.
    const float sign = reverse_ ? -1.0f : 1.0f;
    const Vec2 m = midpoint_;
    // Where a ray from the midpoint leaves the unit square: the nearest side in its direction
    // wins. Components near zero are skipped to avoid dividing by them; sine and cosine are not
    // both that small, so some side is always found. From the centre, a quarter turn gives t = 0.5
    // and the point (1, 0.5).
    auto hit = [&](float angle) {
        const float dx = sign * std::sin(angle);
        const float dy = std::cos(angle);
        float t = std::numeric_limits<float>::max();
        if (dx > 1e-6f) t = std::min(t, (1 - m.x) / dx);
        if (dx < -1e-6f) t = std::min(t, -m.x / dx);
        if (dy > 1e-6f) t = std::min(t, (1 - m.y) / dy);
        if (dy < -1e-6f) t = std::min(t, -m.y / dy);
        return Vec2{m.x + dx * t, m.y + dy * t};
    };
    struct Corner {
        float angle;
        Vec2 p;
    };
    std::vector<Corner> corners;
    for (Vec2 c : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const float dx = c.x - m.x, dy = c.y - m.y;
        if (std::abs(dx) < 1e-6f && std::abs(dy) < 1e-6f) continue; // the midpoint itself
        // x goes first, so that 0 points up and angles grow clockwise. It needs the same sign as
        // hit, or corners and rays would disagree. From the centre, corner (0, 0) gives -135
        // degrees, which becomes 225.
        float a = std::atan2(sign * dx, dy);
        if (a < 0) a += kTau;
        // Strict at both ends: a corner exactly at the start or the end of the sweep is already
        // given by hit.
        if (a > 0 && a < sweep) corners.push_back({a, c});
    }
    // The fan joins neighbours in this list, so out of angle order its triangles would overlap.
    std::sort(corners.begin(), corners.end(),
              [](const Corner& x, const Corner& y) { return x.angle < y.angle; });
    std::vector<Vertex> vs;
    vs.push_back(map.at(m));
    vs.push_back(map.at(hit(0)));
    for (const Corner& c : corners) vs.push_back(map.at(c.p));
    vs.push_back(map.at(hit(sweep)));
    std::vector<std::uint16_t> idx;
    // A fan around vertex 0, the midpoint. At 25 percent from the centre the only corner is (1,
    // 1): four vertices, two triangles. Four corners at most make seven vertices, well within
    // 16-bit indices.
    for (std::size_t i = 1; i + 1 < vs.size(); ++i) {
        idx.push_back(0);
        idx.push_back(static_cast<std::uint16_t>(i));
        idx.push_back(static_cast<std::uint16_t>(i + 1));
    }
    renderer->drawTriangles(sprite_->getTexture(), sprite_->getBlendFunc(), vs.data(), vs.size(),
                            idx.data(), idx.size());
}

} // namespace stagekit
