#pragma once
// HeldTools: the held tools, their hit boxes and particles that each treatment scene creates
// from its own static table at start-up. A row names the board slot it fills, the picture or
// particle file, the parent (scene or leg layer), the start place, z and look; rows are
// created in table order, so siblings of one z stack as the table lists them.

#include "common/BoardPiece.hpp"
#include "treatment/ToolMotion.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Node.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <span>
#include <variant>

// The z of held tools on the scene unless a row says otherwise.
constexpr int kHeldToolZ = 25;

// Whether a row's start place is a canvas point (converted per axis) or a design point.
enum class HeldFrame { Canvas, Design };

// A row's start place; a bare point is a canvas point.
struct HeldPlace {
    HeldFrame frame = HeldFrame::Canvas;
    stagekit::Vec2 at = ToolMotion::kParked;

    constexpr HeldPlace() = default;
    // Implicit so that tables can give a plain canvas point, as a Vec2 or as {x, y}.
    constexpr HeldPlace(stagekit::Vec2 canvasAt) : at(canvasAt) {}
    constexpr HeldPlace(float x, float y) : at{x, y} {}
    constexpr HeldPlace(HeldFrame f, stagekit::Vec2 p) : frame(f), at(p) {}

    // The place in design points.
    constexpr stagekit::Vec2 design() const {
        return frame == HeldFrame::Design ? at : canvas::toDesign(at.x, at.y);
    }
};

// Far outside the window: where unused particles wait.
constexpr HeldPlace kHeldDesignFar{HeldFrame::Design, ToolMotion::kFarDesign};
constexpr HeldPlace kHeldCanvasFar{HeldFrame::Canvas, ToolMotion::kFarCanvas};

template <class Board>
struct HeldToolRow {
    using SpriteSlot = stagekit::Sprite* Board::*;
    using ParticleSlot = stagekit::ParticleSystem* Board::*;

    std::variant<SpriteSlot, ParticleSlot> slot;
    const char* file;
    bool onLeg = false;
    HeldPlace place{};
    int z = kHeldToolZ;
    PieceLook look{};
    // Particles: emission stopped as soon as the system exists.
    bool stopped = false;
};

// Creates every row's sprite or particle system in order and stores it in the board.
template <class Board>
void buildHeldTools(std::span<const HeldToolRow<Board>> rows, Board& board, stagekit::Node* scene,
                    stagekit::Node* legLayer) {
    using Row = HeldToolRow<Board>;
    for (const Row& row : rows) {
        stagekit::Node* parent = row.onLeg ? legLayer : scene;
        const stagekit::Vec2 at = row.place.design();
        if (const auto* slot = std::get_if<typename Row::SpriteSlot>(&row.slot)) {
            board.*(*slot) = BoardPiece::add(parent, row.file, at, row.z, row.look);
            continue;
        }
        stagekit::ParticleSystem* particles = stagekit::ParticleSystem::create(row.file);
        particles->setPosition(at);
        particles->setScaleX(row.look.scale.x);
        particles->setScaleY(row.look.scale.y);
        particles->setRotation(row.look.rotation);
        if (row.stopped) particles->stopSystem();
        parent->addChild(particles, row.z);
        board.*std::get<typename Row::ParticleSlot>(row.slot) = particles;
    }
}
