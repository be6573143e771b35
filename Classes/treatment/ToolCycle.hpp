#pragma once
// The pick-up and the put-back every tray tool of a treatment scene goes through, written once
// and driven by the scene's tool table (rows of ToolRow, in the order the scene puts the tools
// back). A scene's BTN_*Action is one call of pickUpTool, its Reset_Flag one call of
// putBackTools; the scene keeps each tool's own steps, and the row says where they go.
//
// The pick-up: the row's gate (a failed gate does nothing at all, no sound, no freeze);
// BTN_DISBLE; the tool's first steps; the row's hint unless the task is done; the tray
// button's actions stopped (a step may still be pending on it); the held flag; the close
// animation; the steps before the press; "Button.m4a" and the voice; the sprite (and the one
// with it) popping up at the slot; the last steps. A row whose press comes first has
// "Button.m4a", the held flag and the close animation right after the freeze instead.
//
// The put-back: every row in table order. A held tool: its flag cleared, the hint hidden
// (unless the row keeps it), its own put-back steps, then the second sprite's glide home, the
// sprite's (turning on the way where the row says) and its open animation after the row's
// delay, an action on the gliding sprite. A row without a held flag is a piece asked at its
// place in the order (its put-back steps decide).

#include "treatment/ToolMotion.hpp"
#include "treatment/ToolRow.hpp"
#include "treatment/TreatmentScene.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVSound.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/render/Sprite.hpp"

#include <algorithm>

namespace tool_cycle {

// The row of the tool whose tray button is button (every BTN_*Action has one).
template <class Row>
const Row& rowOf(std::span<const Row> rows, int button) {
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [button](const Row& r) { return r.button == button; });
    return *it;
}

// The row's slot now (canvas).
template <class Row>
stagekit::Vec2 slotOf(const Row& row, const typename Row::SceneType& scene) {
    return row.slotX ? stagekit::Vec2{scene.*row.slotX, row.slot.y} : row.slot;
}

} // namespace tool_cycle

template <class Row>
void TreatmentScene::pickUpTool(std::span<const Row> rows, int button,
                                typename Row::ToolsType& tools, typename Row::BoardType& board) {
    using Scene = typename Row::SceneType;
    Scene& scene = static_cast<Scene&>(*this);
    const Row& row = tool_cycle::rowOf(rows, button);
    const auto run = [&scene](typename Row::Step step) {
        if (step) (scene.*step)();
    };
    if (row.gate && !(scene.*row.gate)()) return;
    BTN_DISBLE();
    stagekit::Node* menu = tray.at(static_cast<std::size_t>(row.button)).button.menu;
    const auto hint = [&] {
        if (!row.hint.target || (row.done && tools.*row.done)) return;
        ToolMotion::showHint(board.hintIndicator, (board.*row.hint.target)->getPosition(),
                             row.hint.offset, row.hint.bob);
    };
    if (row.press == ToolPress::First) {
        NUVSound::playEffect("Button.m4a");
        tools.*row.held = 1;
        run(row.close);
        if (row.stopsButton) menu->stopAllActions();
        run(row.first);
        hint();
    } else {
        run(row.first);
        hint();
        if (row.stopsButton) menu->stopAllActions();
        tools.*row.held = 1;
        run(row.close);
        run(row.beforePress);
        NUVSound::playEffect("Button.m4a");
        if (row.voice) NUVSound::playEffect(row.voice);
    }
    const stagekit::Vec2 base = row.pop == PopScale::Mean ? stagekit::Vec2{canvas::s, canvas::s}
                                                          : stagekit::Vec2{canvas::sx, canvas::sy};
    const stagekit::Vec2 slot = tool_cycle::slotOf(row, scene);
    ToolMotion::pickUp(board.*row.sprite, slot, base);
    if (row.alsoPops) ToolMotion::pickUp(board.*row.alsoPops, slot, base);
    run(row.last);
}

template <class Row>
void TreatmentScene::putBackTools(std::span<const Row> rows, typename Row::ToolsType& tools,
                                  typename Row::BoardType& board) {
    using Scene = typename Row::SceneType;
    Scene& scene = static_cast<Scene&>(*this);
    const auto run = [&scene](typename Row::Step step) {
        if (step) (scene.*step)();
    };
    for (const Row& row : rows) {
        if (!row.held) {
            run(row.putBack);
            continue;
        }
        if (!(tools.*row.held)) continue;
        tools.*row.held = 0;
        if (!row.keepsHint) ToolMotion::hideHint(board.hintIndicator);
        run(row.putBack);
        if (row.returnsItself) continue;
        const stagekit::Vec2 slot = tool_cycle::slotOf(row, scene);
        if (row.alsoPops) ToolMotion::glideHome(board.*row.alsoPops, slot);
        stagekit::Sprite* sprite = board.*row.sprite;
        if (row.homeTurn)
            ToolMotion::glideHomeTurning(sprite, slot, *row.homeTurn);
        else
            ToolMotion::glideHome(sprite, slot);
        ToolMotion::callAfter(sprite, row.openDelay, stagekit::CallFunc::create(&scene, row.open));
    }
}
