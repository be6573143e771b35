#pragma once
// The engine test harness: a fresh engine per test, frames with a fixed dt, a fake clock that
// moves with the frames, scripted random numbers, injected touches and keys, captured log
// lines. Touch points are given in design space.

#include "stagekit/core/Geometry.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace stagekit {

class Scene;

namespace harness {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The fixed frame step (1/60 s unless a test changes it before stepping).
    float dt = 1.0f / 60;

    // Runs one frame; the clock moves by dt.
    void step();
    // Runs whole frames until at least seconds have passed (at least one frame).
    void advance(float seconds);
    // Runs n frames.
    void frames(int n);
    // Seconds of frames run since SetUp.
    double elapsed() const { return elapsedSeconds_; }

    // Runs scene as the first scene (or replaces the running one at the next frame).
    void runScene(Scene* scene);
    Scene* runningScene() const;

    // Touches in design space; the view conversion follows the director's frame size.
    void touchDown(Vec2 p, int id = 0);
    void touchMove(Vec2 p, int id = 0);
    void touchUp(Vec2 p, int id = 0);
    void touchCancel(int id = 0);
    // Down at p, up at p, with a frame between.
    void tap(Vec2 p, int id = 0);
    // Down at from, steps moves along the line (a frame after each), up at to.
    void drag(Vec2 from, Vec2 to, int steps = 5, int id = 0);
    // Two fingers moving at once (ids 0 and 1) to a and b.
    void moveTwo(Vec2 a, Vec2 b);
    // The platform back key.
    void backKey();

    // Random numbers to hand out next, in order; afterwards the numbers continue from 0.
    void scriptRandom(std::vector<std::uint32_t> numbers);
    // Milliseconds of the fake clock (it starts at a fixed date and moves with frames).
    std::int64_t nowMillis() const { return clockMicros_ / 1000; }
    // Moves the fake clock without running frames.
    void advanceClock(double seconds);

    // Log lines written since SetUp (the latest last), as a copy: lines may arrive from other
    // threads while the test reads them.
    std::vector<std::string> logLines() const;
    // How many log lines contain text.
    int countLogged(const std::string& text) const;
    bool logged(const std::string& text) const { return countLogged(text) > 0; }
    void clearLog();

private:
    Vec2 toView(Vec2 design) const;
    double elapsedSeconds_ = 0;
    std::int64_t clockMicros_ = 0;
    std::deque<std::uint32_t> scripted_;
    std::uint32_t fallback_ = 0;
    // Written by the log sink from whichever thread logs; read by the test's thread.
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
};

} // namespace harness
} // namespace stagekit
