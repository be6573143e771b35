// The small motions the tools of every treatment scene share: the pick-up's pop, the hint's
// bob, the glide home with the open animation after its delay, parking, and the finish burst.

#include "treatment/ToolMotion.hpp"
#include "treatment/FinishBurst.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVDelayTime.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/ParticleSystem.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <gtest/gtest.h>

using namespace stagekit;

namespace {

class Host : public Layer {
public:
    static Host* create() { return createAutoreleased<Host>(); }
    void opened() { openedAt.push_back(when); }
    double when = 0;
    std::vector<double> openedAt;
};

class ToolMotionTest : public harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto recorder = std::make_unique<RecordingAudioBackend>();
        audio = recorder.get();
        AudioEngine::getInstance()->setBackend(std::move(recorder));
        Scene* scene = Scene::create();
        host = Host::create();
        scene->addChild(host);
        sprite = Sprite::create();
        host->addChild(sprite);
        runScene(scene);
        step();
    }
    // Frames until t seconds after `from`, keeping the host's clock for its callback.
    void until(double from, double t) {
        while (elapsed() - from < t - 1e-9) {
            step();
            host->when = elapsed() - from;
        }
    }
    Host* host = nullptr;
    Sprite* sprite = nullptr;
    RecordingAudioBackend* audio = nullptr;
};

TEST_F(ToolMotionTest, PickUpShowsTheToolAtHomeAndPopsIt) {
    sprite->setVisible(false);
    sprite->runAction(NUVDelayTime::applyDelayTime(5));
    const Vec2 base{canvas::sx, canvas::sy};
    ToolMotion::pickUp(sprite, {200, 80}, base);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u) << "its earlier actions stopped";
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 200 * canvas::sx);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 80 * canvas::sy);
    const double from = elapsed();
    // 1.3 times the base at 0.15 s, the base at 0.3 s, 1.1 times at 0.4 s, the base at 0.5 s.
    const struct {
        double t;
        float factor;
    } samples[] = {{0.15, 1.3f}, {0.3, 1.0f}, {0.4, 1.1f}, {0.55, 1.0f}};
    for (const auto& s : samples) {
        until(from, s.t + 1.0 / 60);
        EXPECT_NEAR(sprite->getScaleX() / base.x, s.factor, 0.03f) << "at " << s.t;
        EXPECT_NEAR(sprite->getScaleY() / base.y, s.factor, 0.03f) << "at " << s.t;
    }
}

TEST_F(ToolMotionTest, HintShowsBesideItsTargetAndBobs) {
    sprite->setVisible(false);
    const Vec2 target = canvas::toDesign(300, 400);
    ToolMotion::showHint(sprite, target, {80, 0});
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 380 * canvas::sx);
    const double from = elapsed();
    until(from, 0.5 + 1.0 / 60);
    EXPECT_NEAR(sprite->getPositionX() / canvas::sx, 400, 0.5f) << "20 to the right";
    until(from, 1.0 + 1.0 / 60);
    EXPECT_NEAR(sprite->getPositionX() / canvas::sx, 380, 0.5f) << "and back";
    ToolMotion::hideHint(sprite);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(ToolMotionTest, GlideHomeHidesTheToolAndCallsTheOpenAnimationAfterItsDelay) {
    ToolMotion::park(sprite, {500, 500});
    ToolMotion::glideHomeThen(sprite, {100, 50}, 1.5f, host, &Host::opened);
    const double from = elapsed();
    until(from, 0.25 + 1.0 / 60);
    EXPECT_NEAR(sprite->getPositionX() / canvas::sx, 300, 1.0f) << "half way";
    EXPECT_TRUE(sprite->isVisible());
    until(from, 0.5 + 2.0 / 60);
    EXPECT_NEAR(sprite->getPositionX() / canvas::sx, 100, 0.01f);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_TRUE(host->openedAt.empty());
    until(from, 1.6);
    ASSERT_EQ(host->openedAt.size(), 1u);
    EXPECT_NEAR(host->openedAt[0], 1.5, 0.02);
}

TEST_F(ToolMotionTest, ParkingUsesCanvasOrRawDesignPoints) {
    ToolMotion::park(sprite);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 1000 * canvas::sx);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 10000 * canvas::sy);
    ToolMotion::parkDesign(sprite);
    EXPECT_EQ(sprite->getPosition(), (Vec2{10000, 10000}));
}

TEST_F(ToolMotionTest, FinishBurstPlaysItsSoundAndSparklesWhereItIsTold) {
    ParticleSystem* burst = FinishBurst::play(host, {100, 200}, 49);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getParent(), host);
    EXPECT_EQ(burst->getZOrder(), 49);
    EXPECT_EQ(burst->getPosition(), (Vec2{100, 200}));
    EXPECT_FLOAT_EQ(burst->getScaleX(), canvas::sx);
    EXPECT_FLOAT_EQ(burst->getScaleY(), canvas::sy);
    EXPECT_EQ(audio->playCount("Partical.m4a"), 1);
}

// A burst that has finished (its emission over, its last sparkle faded) leaves its parent by
// itself: the scenes make one at every completion and every x-ray opening and keep only the
// newest, so bursts left behind would pile up for the scene's life.
TEST_F(ToolMotionTest, AFinishedBurstRemovesItself) {
    FileUtils::setAssetDirectory(std::string(MENDORA_ASSET_DIR) + "/");
    const Ref<ParticleSystem> burst = FinishBurst::play(host, {100, 200}, 49);
    ASSERT_TRUE(burst->isLoaded());
    advance(0.5f);
    EXPECT_EQ(burst->getParent(), host) << "still sparkling";
    EXPECT_GT(burst->getParticleCount(), 0u);
    advance(1.5f);
    EXPECT_TRUE(burst->isFinished());
    EXPECT_EQ(burst->getParent(), nullptr);
    for (const auto& child : host->getChildren())
        EXPECT_EQ(dynamic_cast<ParticleSystem*>(child.get()), nullptr);
    FileUtils::reset();
}

} // namespace
