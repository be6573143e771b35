#pragma once
// SceneBench: a scripted minute of one scene, headless: the scene's own script when
// bench/scenes/scripts/<scene>.txt exists (the launcher's --input format), otherwise its idle
// animations and one drag across it. Every frame's CPU time of the update and of the draw
// (main thread), its time with the drawing finished (glFinish), its draw calls and its
// distinct textures.

#include "FrameTimes.hpp"

#include "stagekit/core/Geometry.hpp"

#include <string>
#include <vector>

struct SceneEntry;

namespace stagekit {
class HeadlessContext;
class Scene;
} // namespace stagekit

namespace mendora::bench {

struct SceneFigures {
    std::string name;
    std::string script; // what was played
    std::string left;   // where the script led, when it left the scene
    double setupMs = 0; // the scene's scene() call: building it, what a tap that opens it costs
    std::string setupWhat = "its scene() call"; // what setupMs measured
    double firstFrameMs = 0;            // the switch to it and its first frame, drawing finished
    FrameTimes update, draw, cpu, wall; // ms, every frame after the first
    FrameTimes drawCalls, textures;
    double worstRatio = 0; // the highest draw calls / textures of a frame
    // The engine's loading within the set-up (its scene() call) and within the whole run:
    // pictures (the main thread decoding or waiting, the decoding threads' total), sound
    // decodes, audio back end starts; ms and counts.
    struct Loads {
        double pictureMs = 0, decodeMs = 0, soundMs = 0, audioMs = 0;
        int pictures = 0, sounds = 0, audioStarts = 0;
    };
    Loads setupLoads, runLoads;
    struct Worst {
        double seconds, wallMs, cpuMs;
    };
    std::vector<Worst> worst; // the slowest frames, slowest first
};

// The engine's loading totals so far, and what was loaded between two such totals.
SceneFigures::Loads loadsNow();
SceneFigures::Loads since(const SceneFigures::Loads& a, const SceneFigures::Loads& b);
// The class name of the scene's layer (its first child), demangled; empty without one.
std::string layerClassOf(stagekit::Scene* scene);

// Runs the scene for seconds on the context (which the caller made current at its size).
SceneFigures benchScene(const SceneEntry& scene, stagekit::HeadlessContext& context,
                        double seconds);
// Prints the figures and the goals; true when both goals are met.
bool printScene(const SceneFigures& figures);

} // namespace mendora::bench
