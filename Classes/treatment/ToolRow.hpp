#pragma once
// ToolRow: one tool of a treatment scene as data, a row of the scene's tool table. It names
// the tool's tray button, its held and done flags, the sprite that pops up at its slot and
// glides back there (and a second one that goes with it), the pop's base scale, its voice,
// its hint, and the scene's own steps for it as member pointers. The table lists the tools in
// the order the scene puts them back; TreatmentScene::pickUpTool and putBackTools run a row
// (see ToolCycle.hpp and docs/treatment-scene.md).

#include "treatment/ToolMotion.hpp"

#include "stagekit/core/Geometry.hpp"

#include <cstdint>
#include <optional>

namespace stagekit {
class Sprite;
} // namespace stagekit

// The hint a pick-up shows beside a fixed target of the board unless the tool's task is done:
// at the target's position plus an offset (canvas), bobbing as given. A tool whose hint picks
// among several targets shows it in its own first steps and has no target here.
template <class Board>
struct ToolHint {
    stagekit::Sprite* Board::*target = nullptr;
    stagekit::Vec2 offset{};
    HintBob bob = HintBob::sideways();
};

// The pop's base scale: (sx, sy), or the uniform s.
enum class PopScale : std::uint8_t { Axes, Mean };

// Where "Button.m4a", the held flag and the close animation come in a pick-up: after the
// tool's own first steps (most tools), or right after the freeze, before them (the tube).
enum class ToolPress : std::uint8_t { AfterSteps, First };

template <class Scene, class Tools, class Board>
struct ToolRow {
    using SceneType = Scene;
    using ToolsType = Tools;
    using BoardType = Board;
    using Flag = std::uint8_t;
    using Step = void (Scene::*)();

    // The tray button (its index in the tray); -1 for a piece with no button of its own.
    int button = -1;
    // Set while the tool is in the finger. Null: a piece that the put-back asks at its place in
    // the order whether it has something to put back (its putBack step decides and does it).
    Flag Tools::*held = nullptr;
    // Set once its task is done: its hint is not shown any more.
    Flag Tools::*done = nullptr;
    // The sprite that pops up at the slot and glides back there with the open animation after
    // it, and a second one that pops up and glides back with it (first; null: none).
    stagekit::Sprite* Board::*sprite = nullptr;
    stagekit::Sprite* Board::*alsoPops = nullptr;
    // The slot (canvas) and, for a tool whose slot moves with its button, the scene's member
    // that holds the slot's x now (null: the slot's own x).
    stagekit::Vec2 slot{};
    float Scene::*slotX = nullptr;
    PopScale pop = PopScale::Axes;
    // Played right after "Button.m4a" (null: nothing).
    const char* voice = nullptr;
    ToolHint<Board> hint{};
    // The pick-up happens only while the gate holds; otherwise nothing at all (null: always).
    bool (Scene::*gate)() const = nullptr;
    // The tool's own steps: right after the freeze (its face, voice, resets and any hint of its
    // own); once its button is hidden, before the press; after the pop.
    Step first = nullptr;
    Step beforePress = nullptr;
    Step last = nullptr;
    // Its close and open animations (the button hidden; the button back and the frame free).
    Step close = nullptr;
    Step open = nullptr;
    // Its own put-back steps, once its flag is cleared and the hint hidden.
    Step putBack = nullptr;
    // The open animation follows the glide home after this long.
    float openDelay = ToolMotion::kGlideTime;
    ToolPress press = ToolPress::AfterSteps;
    // The pick-up stops the tray button's actions (a pending step may run on the button).
    bool stopsButton = true;
    // The put-back leaves the hint where it is.
    bool keepsHint = false;
    // The put-back steps send the tool home and call its open animation themselves.
    bool returnsItself = false;
    // The sprite turns to this angle (absolute) on its way home.
    std::optional<float> homeTurn{};
};
