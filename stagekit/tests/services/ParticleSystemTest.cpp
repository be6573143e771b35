/*
 * Checks the particle simulation without drawing: how many particles live, when a system is active
 * or finished, where particles and their quads lie, and how bad files are handled. The fixture
 * runs a scene with one layer, and a system emits only once it is on that layer and frames pass.
 * Expected numbers follow from the configs' rate, life and duration at 60 steps a second, with
 * small margins for rounding. Quads are built directly from the system's current state, so
 * geometry can be checked right after a change without another step.
 */
#include "stagekit/services/ParticleSystem.hpp"
#include "PlistBuilder.hpp"
#include "ServicesFixture.hpp"
#include "stagekit/actions/InstantActions.hpp"
#include "stagekit/actions/MoveActions.hpp"
#include "stagekit/core/ActionManager.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Scene.hpp"

namespace stagekit::services_test {
namespace {

// One long-lived particle, emitted at the first frames.
ParticleConfig single() {
    // The rate offers a particle at every step, but the pool of one admits only the first, and its
    // 10 s life outlasts the tests that use it.
    ParticleConfig c;
    c.maxParticles = 1;
    c.life = 10;
    c.emissionRate = 60;
    c.startSize = 10;
    c.endSize = -1;
    return c;
}

ParticleConfig burst(int count, float life, float duration) {
    ParticleConfig c;
    c.maxParticles = count;
    c.life = life;
    c.duration = duration;
    // At this rate the pool fills in just one lifetime, so births then balance deaths: 60 / 1 s
    // and 30 / 0.5 s both give 60 a second. The life must not be zero.
    c.emissionRate = static_cast<float>(count) / life;
    c.startSize = 10;
    c.endSize = -1;
    c.textureFileName = "spark.png";
    return c;
}

class ParticleSystemTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        runScene(scene);
        step();
    }
    // The returned pointer is kept alive by the layer. A test whose system leaves the layer by
    // itself holds a Ref as well.
    ParticleSystem* add(const ParticleConfig& config) {
        ParticleSystem* ps = ParticleSystem::createWithConfig(config);
        layer->addChild(ps);
        return ps;
    }
    Scene* scene = nullptr;
    Layer* layer = nullptr;
};

TEST_F(ParticleSystemTest, EmitsUpToItsPoolAtTheDesignRateAndEndlessSystemsStayActive) {
    ParticleSystem* ps = add(burst(60, 1.0f, -1)); // 60 a second, each lives 1 s
    frames(30);
    EXPECT_NEAR(static_cast<double>(ps->getParticleCount()), 30, 1);
    // Ten more lifetimes: the count has to settle at the pool's size and neither overrun it nor
    // drain away.
    frames(600);
    EXPECT_LE(ps->getParticleCount(), 60u);
    EXPECT_GE(ps->getParticleCount(), 58u);
    EXPECT_TRUE(ps->isActive());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLivingParticlesFinish) {
    ParticleSystem* ps = add(burst(60, 1.0f, -1));
    frames(60);
    const std::size_t alive = ps->getParticleCount();
    ASSERT_GT(alive, 0u);
    ps->stopSystem();
    EXPECT_FALSE(ps->isActive());
    step();
    EXPECT_GT(ps->getParticleCount(), 0u); // still living
    EXPECT_LE(ps->getParticleCount(), alive);
    // Longer than the 1 s life, so even a particle emitted just before the stop has died.
    advance(1.1f);
    EXPECT_EQ(ps->getParticleCount(), 0u);
    EXPECT_TRUE(ps->isFinished());
    EXPECT_EQ(ps->getParent(), layer); // auto-remove is off unless set
}

TEST_F(ParticleSystemTest, ResetStartsOverAfterStop) {
    ParticleSystem* ps = add(burst(60, 1.0f, -1));
    frames(20);
    ps->stopSystem();
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 0u);
    // At 60 a second ten steps give about 10 particles; any of the 20 or so from before the reset
    // would push the count out of range.
    frames(10);
    EXPECT_NEAR(static_cast<double>(ps->getParticleCount()), 10, 1);
}

TEST_F(ParticleSystemTest, AFiniteDurationStopsByItselfAndAutoRemoveTakesItOff) {
    // Auto-remove drops the layer's hold on the system, and the Ref keeps it valid for the checks
    // after that.
    Ref<ParticleSystem> ps = add(burst(30, 0.5f, 0.25f));
    ps->setAutoRemoveOnFinish(true);
    // 0.3 s is past the 0.25 s of emission but short of the 0.5 s life, so emission has ended
    // while even the first particles still live.
    advance(0.3f);
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->getParent(), layer); // particles are still alive
    // Now 0.9 s in all: the last particle, emitted by 0.25 s, is gone by about 0.75 s, and only
    // then may the system leave its parent.
    advance(0.6f);
    EXPECT_EQ(ps->getParent(), nullptr);
    EXPECT_FALSE(ps->isRunning());
}

TEST_F(ParticleSystemTest, ASystemOffTheStageDoesNotRun) {
    Ref<ParticleSystem> ps = ParticleSystem::createWithConfig(burst(60, 1.0f, -1));
    frames(10);
    EXPECT_EQ(ps->getParticleCount(), 0u);
    layer->addChild(ps);
    frames(10);
    EXPECT_GT(ps->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ActionsMoveAndHideItLikeAnyNode) {
    ParticleSystem* ps = add(burst(60, 1.0f, -1));
    ps->setPosition(1000, 510);
    ps->runAction(MoveTo::create(1.0f, {284, 510}));
    // The extra 0.1 s takes the move past its end, where the position must be the target exactly.
    advance(1.1f);
    EXPECT_EQ(ps->getPosition(), (Vec2{284, 510}));
    ps->runAction(Hide::create());
    step();
    EXPECT_FALSE(ps->isVisible());
    EXPECT_TRUE(ps->isActive()); // hidden systems keep running
}

struct PositionTypeCase {
    const char* name;
    PositionType type;
    Vec2 expectedAfterMove; // a particle emitted at (100, 100) once the system is at (150, 100)
};

class PositionTypeTest : public ParticleSystemTest,
                         public ::testing::WithParamInterface<PositionTypeCase> {};

TEST_P(PositionTypeTest, LivingParticlesStayOrFollowTheSystem) {
    ParticleConfig c = single(); // a particle that never moves by itself
    ParticleSystem* ps = add(c);
    ps->setPositionType(GetParam().type);
    ps->setPosition(100, 100);
    // The particle must be emitted before the move below, since the test is about where a living
    // one ends up.
    frames(3);
    ASSERT_EQ(ps->getParticleCount(), 1u);
    ps->setPosition(150, 100);
    std::vector<ParticleSystem::Vertex> quads;
    // No step runs between the move and this call, so any shift comes from the position type
    // alone.
    ps->buildQuads(quads);
    ASSERT_EQ(quads.size(), 4u);
    // Vertices 0 and 3 are opposite corners, so their mean is the centre: for Grouped, x runs from
    // 145 to 155 and gives 150.
    const float cx = (quads[0].x + quads[3].x) / 2, cy = (quads[0].y + quads[3].y) / 2;
    EXPECT_NEAR(cx, GetParam().expectedAfterMove.x, 1e-3);
    EXPECT_NEAR(cy, GetParam().expectedAfterMove.y, 1e-3);
    EXPECT_NEAR(quads[3].x - quads[0].x, 10, 1e-3); // the start size
}

// Only the system itself moves here and its layer stays put, which is why Relative expects the
// same place as Free.
INSTANTIATE_TEST_SUITE_P(
    Types, PositionTypeTest,
    ::testing::Values(PositionTypeCase{"Free", PositionType::Free, {100, 100}},
                      PositionTypeCase{"Relative", PositionType::Relative, {100, 100}},
                      PositionTypeCase{"Grouped", PositionType::Grouped, {150, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, QuadsFollowTheNodesScaleAndOpacity) {
    ParticleConfig c = single();
    c.startColor = {1, 0.5f, 0, 1};
    ParticleSystem* ps = add(c);
    ps->setPositionType(PositionType::Grouped);
    ps->setPosition(50, 60);
    ps->setScaleX(2);
    ps->setScaleY(0.5f);
    ps->setOpacity(128);
    frames(2);
    std::vector<ParticleSystem::Vertex> quads;
    ps->buildQuads(quads);
    ASSERT_EQ(quads.size(), 4u);
    // Half the start size of 10 is 5; scaled by 2 across and 0.5 upwards it becomes 10 and 2.5
    // around (50, 60).
    EXPECT_NEAR(quads[0].x, 50 - 10, 1e-3);
    EXPECT_NEAR(quads[0].y, 60 - 2.5, 1e-3);
    EXPECT_NEAR(quads[3].x, 50 + 10, 1e-3);
    EXPECT_NEAR(quads[3].y, 60 + 2.5, 1e-3);
    // Premultiplied colour: (1, 0.5, 0) at half opacity.
    EXPECT_EQ(quads[0].r, 128);
    // Green is 0.5 of the opacity: 0.5 * 128 = 64.
    EXPECT_EQ(quads[0].g, 64);
    EXPECT_EQ(quads[0].b, 0);
    EXPECT_EQ(quads[0].a, 128);
}

TEST_F(ParticleSystemTest, GravityAndRadiusModesMoveAsDescribed) {
    scriptRandom({}); // every variance draws the same number
    ParticleConfig g = single();
    g.angle = 90;
    g.gravity.speed = 100;
    g.gravity.gravity = {0, -100};
    g.angleVar = g.gravity.speedVar = 0;
    ParticleSystem* gps = add(g);
    gps->setPositionType(PositionType::Grouped);
    ParticleConfig r = single();
    r.mode = EmitterMode::Radius;
    r.radius.startRadius = 50;
    r.radius.endRadius = 50;
    r.radius.rotatePerSecond = 90;
    ParticleSystem* rps = add(r);
    rps->setPositionType(PositionType::Grouped);
    frames(2); // emitted
    // Copied by value, because the particle itself moves on during the advance below.
    const Vec2 g0 = gps->getParticles().at(0).pos;
    advance(0.5f);
    const ParticleSystem::Particle& gp = gps->getParticles().at(0);
    EXPECT_NEAR(gp.pos.x, g0.x, 1e-3);
    // Without gravity it would rise 100 * 0.5 = 50; gravity takes off 0.5 * 100 * 0.25 = 12.5,
    // which leaves about 37.5. The upward speed falls from 100 to about 50.
    EXPECT_GT(gp.pos.y, g0.y + 30); // rising, slowed by gravity
    EXPECT_LT(gp.dir.y, 100);
    const ParticleSystem::Particle& rp = rps->getParticles().at(0);
    // Equal start and end radii leave only the angle to change, about 45 degrees in the half
    // second, so the distance from the centre has to hold.
    EXPECT_NEAR(rp.pos.length(), 50, 1e-2); // circling at the constant radius
}

struct EmptyCase {
    const char* name;
    std::string content; // empty: the file is missing
    // Start of the reason that follows the file's name in the log; for a bad value it is the
    // quoted key.
    std::string logLine;
};

class EmptySystemTest : public ParticleSystemTest,
                        public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptySystemTest, ABadFileGivesALogLineAndAnEmptySystem) {
    if (!GetParam().content.empty()) writeAsset("bad.plist", GetParam().content);
    ParticleSystem* ps = ParticleSystem::create("bad.plist");
    ASSERT_NE(ps, nullptr);
    layer->addChild(ps);
    ps->setPosition(10, 10);
    // A reset makes a loaded system active again, but one that failed to load must stay inactive
    // and empty.
    ps->resetSystem();
    frames(30);
    EXPECT_FALSE(ps->isLoaded());
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 0u);
    EXPECT_EQ(countLogged("particles: cannot load bad.plist: " + GetParam().logLine), 1);
    // A scene makes a burst of the same file at every completion: said once.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ParticleSystem::create("bad.plist")->isLoaded());
    // Counts every line that mentions the file, so four creates may add up to one line. All cases
    // share this file name and each expects its own line, so the record of what was said must not
    // outlast a test.
    EXPECT_EQ(countLogged("bad.plist"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, EmptySystemTest,
    ::testing::Values(
        EmptyCase{"Missing", "", "no such file"},
        EmptyCase{"Garbage", "\x01\x02garbage", "not a property list"},
        EmptyCase{"WrongType", toXml({{"maxParticles", std::string("lots")}}), "\"maxParticles\""},
        EmptyCase{"AbsurdCount", toXml({{"maxParticles", 4294967295.0}}), "\"maxParticles\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, AGoodFileLoadsFromTheAssetDirectory) {
    writeAsset("Toy_Done_Particale_SD.plist",
               toXml({{"maxParticles", 40.0},
                      {"particleLifespan", 1.0},
                      {"duration", 0.1},
                      {"textureFileName", std::string("star.png")}}));
    ParticleSystem* ps = ParticleSystem::create("Toy_Done_Particale_SD.plist");
    layer->addChild(ps, 49);
    EXPECT_TRUE(ps->isLoaded());
    // The pool size read from the plist, not the number of particles now alive.
    EXPECT_EQ(ps->getTotalParticles(), 40);
    // Ten steps are about 0.17 s: past the 0.1 s of emission, well within the 1 s life.
    frames(10);
    EXPECT_GT(ps->getParticleCount(), 0u);
    EXPECT_FALSE(ps->isActive()); // 0.1 s of emission
}

} // namespace
} // namespace stagekit::services_test
