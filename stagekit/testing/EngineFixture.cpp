/*
 * Runs the engine under a test's control: time moves only when the test moves it, random numbers
 * can be scripted and log lines are collected. Frames go through step(), which moves the clock and
 * then runs the director's main loop; advance(), frames(), tap() and drag() build on it. Touch
 * positions are given in design coordinates and converted on the way to the dispatcher.
 */
#include "stagekit/testing/EngineFixture.hpp"

#include "stagekit/core/Clock.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/KeypadDispatcher.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Random.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/TouchDispatcher.hpp"

#include <cmath>

namespace stagekit::harness {

namespace {
// 2026-01-01 00:00:00 UTC: far from 0 so that 32-bit millisecond arithmetic would overflow.
constexpr std::int64_t kClockStartMicros = 1767225600LL * 1000000;
} // namespace

void EngineFixture::SetUp() {
    Director::reset();
    clockMicros_ = kClockStartMicros;
    Clock::setSource([this] { return clockMicros_; });
    Random::setSource([this]() -> std::uint32_t {
        // Once the script runs out, numbers count up by one, so unscripted draws repeat from run
        // to run.
        if (scripted_.empty()) return fallback_++;
        const std::uint32_t n = scripted_.front();
        scripted_.pop_front();
        return n;
    });
    Log::setSink([this](std::string_view line) {
        // The lock lets lines arrive from threads other than the test's.
        std::lock_guard<std::mutex> lock(logMutex_);
        log_.emplace_back(line);
    });
    Director* director = Director::getInstance();
    director->setFrameSize({320, 480});
    director->setDesignResolutionSize(320, 480, ResolutionPolicy::ExactFit);
}

void EngineFixture::TearDown() {
    // Reset comes first, while the test's clock, random source and log sink are still in place.
    // Those capture this fixture, so they must be gone before it is destroyed.
    Director::reset();
    Clock::setSource({});
    Random::setSource({});
    Log::setSink({});
}

void EngineFixture::step() {
    // The clock moves before the loop, so the frame sees its new time. Rounding is per frame: 1/60
    // s adds 16667 microseconds.
    clockMicros_ += static_cast<std::int64_t>(std::llround(static_cast<double>(dt) * 1e6));
    elapsedSeconds_ += dt;
    Director::getInstance()->mainLoop(dt);
}

// Rounds up to whole frames: 0.3 s at a dt of 0.125 is 2.4, so 3 frames run. Even advance(0) runs
// one.
void EngineFixture::advance(float seconds) {
    // Whole frames; a tiny tolerance so that 1.0 s at 1/60 is exactly 60 frames.
    const int n = std::max(1, static_cast<int>(std::ceil(seconds / dt - 1e-4)));
    frames(n);
}

void EngineFixture::frames(int n) {
    for (int i = 0; i < n; ++i) step();
}

void EngineFixture::runScene(Scene* scene) {
    Director* director = Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
}

Scene* EngineFixture::runningScene() const {
    return Director::getInstance()->getRunningScene();
}

Vec2 EngineFixture::toView(Vec2 design) const {
    return Director::getInstance()->convertToUI(design);
}

void EngineFixture::touchDown(Vec2 p, int id) {
    Director::getInstance()->getTouchDispatcher()->touchDown(id, toView(p));
}

void EngineFixture::touchMove(Vec2 p, int id) {
    Director::getInstance()->getTouchDispatcher()->touchMove(id, toView(p));
}

void EngineFixture::touchUp(Vec2 p, int id) {
    Director::getInstance()->getTouchDispatcher()->touchUp(id, toView(p));
}

void EngineFixture::touchCancel(int id) {
    Director::getInstance()->getTouchDispatcher()->touchCancel(id);
}

// One frame runs between press and release, none after it; step again to see what a later frame
// does.
void EngineFixture::tap(Vec2 p, int id) {
    touchDown(p, id);
    step();
    touchUp(p, id);
}

// Each move gets its own frame: from x 0 to 100 in 4 steps, it visits 25, 50, 75 and 100. With 0
// steps there are no moves, just the release at the end point.
void EngineFixture::drag(Vec2 from, Vec2 to, int steps, int id) {
    touchDown(from, id);
    step();
    for (int i = 1; i <= steps; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(from + (to - from) * k, id);
        step();
    }
    touchUp(to, id);
}

// Both fingers move in one dispatcher call, under ids 0 and 1, so press them with those ids first.
void EngineFixture::moveTwo(Vec2 a, Vec2 b) {
    Director::getInstance()->getTouchDispatcher()->touchesMove({{0, toView(a)}, {1, toView(b)}});
}

void EngineFixture::backKey() {
    Director::getInstance()->getKeypadDispatcher()->dispatchBack();
}

// Replaces whatever was left of an earlier script.
void EngineFixture::scriptRandom(std::vector<std::uint32_t> numbers) {
    scripted_.assign(numbers.begin(), numbers.end());
}

// Moves the clock without running a frame or adding to elapsedSeconds_.
void EngineFixture::advanceClock(double seconds) {
    clockMicros_ += static_cast<std::int64_t>(std::llround(seconds * 1e6));
}

std::vector<std::string> EngineFixture::logLines() const {
    std::lock_guard<std::mutex> lock(logMutex_);
    return log_;
}

void EngineFixture::clearLog() {
    std::lock_guard<std::mutex> lock(logMutex_);
    log_.clear();
}

// Counts matching lines, not occurrences: a line holding the text twice adds one.
int EngineFixture::countLogged(const std::string& text) const {
    std::lock_guard<std::mutex> lock(logMutex_);
    int n = 0;
    for (const std::string& line : log_)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

} // namespace stagekit::harness
