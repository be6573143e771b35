#pragma once
// GamePlay: the game played from its launch to the design studio through the real touch
// dispatcher, on the whole-game script (tests/shell/whole-game/whole-game.txt: every tool of
// the three treatment scenes, the x-rays, the designers' strokes and ticks, both choosers and
// the snapshot, the studio's stroke and sticker), so each scene is entered from the scene
// before it and its set-up, its switch and its first uses are frames like any other. Every
// frame is drawn and finished (glFinish) and recorded with the scene in view.

#include "SceneBench.hpp"

#include <string>
#include <vector>

namespace stagekit {
class HeadlessContext;
}

namespace mendora::bench {

struct PlayedFrame {
    double seconds = 0; // play time when the frame began
    std::string scene;  // the scene in view: the incoming one from the frame that made it on
    double cpuMs = 0;   // main thread: the input played, the step and the drawing
    double drawMs = 0;  // of it, the frame's drawing
    double wallMs = 0;  // the same with the drawing finished
    double fill = 0;    // screens covered (Renderer::fillLastFrame)
    int drawCalls = 0;
    int textures = 0;
    bool setUp = false;        // the scene in view was made in this frame
    bool switching = false;    // a transition was running
    SceneFigures::Loads loads; // the engine's loading within the frame
    std::string input;         // the events played at its start ("down (160, 170)", ...)
};

struct GamePlay {
    std::string script;
    std::vector<PlayedFrame> frames;
    std::vector<std::string> scenes; // in the order they came into view
};

// Seconds played past the script's last event (the studio's own minute is short).
inline constexpr double kGameTailSeconds = 10;

// Plays the script on the context (current at its size) and tailSeconds past its last event.
GamePlay playGame(stagekit::HeadlessContext& context, const std::string& scriptPath,
                  double tailSeconds);
// The frames of each scene as SceneFigures (the figures bench_scenes prints per scene), in
// the order the scenes came into view.
std::vector<SceneFigures> figuresPerScene(const GamePlay& play);
// One line per scene, `summary NAME worst_cpu_ms=X overdraw=X wall_p50_vs_title=X`, then the
// ten frames of the highest main-thread CPU with their causes, then the goals.
void printSummary(const GamePlay& play);

} // namespace mendora::bench
