// One frame of a 1,000-particle system: the simulation step, the quads it draws, both
// together, and a whole drawn frame (a frame at 60 Hz has 16.7 ms for everything the game
// does).

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace stagekit;

ParticleConfig thousand(EmitterMode mode) {
    ParticleConfig c;
    c.maxParticles = 1000;
    c.life = 2;
    c.lifeVar = 0.5f;
    c.emissionRate = 500;
    c.angle = 90;
    c.angleVar = 30;
    c.mode = mode;
    c.gravity.speed = 120;
    c.gravity.speedVar = 30;
    c.gravity.gravity = {0, -80};
    c.gravity.radialAccel = 10;
    c.gravity.tangentialAccel = 5;
    c.radius.startRadius = 120;
    c.radius.endRadius = 10;
    c.radius.rotatePerSecond = 90;
    c.startSize = 24;
    c.startSizeVar = 6;
    c.endSize = 4;
    c.startColor = {1, 0.6f, 0.2f, 1};
    c.endColor = {1, 0.1f, 0, 0};
    c.startSpinVar = 180;
    c.endSpin = 360;
    c.posVar = {40, 10};
    return c;
}

// A running scene with a full system in it.
struct Stage {
    explicit Stage(EmitterMode mode) {
        Director::reset();
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        system = ParticleSystem::createWithConfig(thousand(mode));
        system->setPosition(160, 240);
        system->setScaleX(0.4166667f);
        system->setScaleY(0.46875f);
        layer->addChild(system);
        Director::getInstance()->runWithScene(scene);
        for (int i = 0; i < 240 && system->getParticleCount() < 1000; ++i)
            Director::getInstance()->mainLoop(1.0f / 60);
    }
    ~Stage() {
        system.reset();
        Director::reset();
    }
    Ref<ParticleSystem> system;
};

void BM_Update(benchmark::State& state) {
    Stage stage(static_cast<EmitterMode>(state.range(0)));
    for (auto _ : state) {
        stage.system->update(1.0f / 60);
        benchmark::DoNotOptimize(stage.system->getParticleCount());
    }
    state.counters["particles"] = static_cast<double>(stage.system->getParticleCount());
}

void BM_Quads(benchmark::State& state) {
    Stage stage(static_cast<EmitterMode>(state.range(0)));
    std::vector<ParticleSystem::Vertex> quads;
    for (auto _ : state) {
        stage.system->buildQuads(quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["particles"] = static_cast<double>(stage.system->getParticleCount());
}

void BM_Frame(benchmark::State& state) {
    Stage stage(static_cast<EmitterMode>(state.range(0)));
    std::vector<ParticleSystem::Vertex> quads;
    for (auto _ : state) {
        stage.system->update(1.0f / 60);
        stage.system->buildQuads(quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["particles"] = static_cast<double>(stage.system->getParticleCount());
}

// A whole frame of the director with the renderer drawing into a headless context (Mesa's
// software rasteriser here): update, quads, the renderer's batch, and glFinish so that the
// rasterising is counted too.
void BM_DrawnFrame(benchmark::State& state) {
    std::string error;
    auto context = HeadlessContext::create(320, 480, &error);
    if (!context) {
        state.SkipWithError(("no headless GL context: " + error).c_str());
        return;
    }
    Stage stage(static_cast<EmitterMode>(state.range(0)));
    if (!Renderer::create(context.get())) {
        state.SkipWithError("the renderer cannot start");
        return;
    }
    for (auto _ : state) {
        Director::getInstance()->mainLoop(1.0f / 60);
        glFinish();
    }
    state.counters["particles"] = static_cast<double>(stage.system->getParticleCount());
    state.counters["draw_calls"] =
        static_cast<double>(Renderer::getInstance()->drawCallsLastFrame());
    Renderer::destroy();
}

// 0: gravity mode, 1: radius mode.
BENCHMARK(BM_Update)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Quads)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawnFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
