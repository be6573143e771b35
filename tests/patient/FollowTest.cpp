// Eye-follow, face-follow and breathing, driven through the test scene's touch handlers the
// way the treatment scenes drive them.

#include "RigFixture.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/render/Sprite.hpp"

#include <optional>
#include <ostream>
#include <string>

using namespace rigtest;
using stagekit::Vec2;
using P = PatientPart;

namespace {

Vec2 follow(Vec2 home, Vec2 touch, float share) {
    return {home.x + share * (touch.x - home.x), home.y + share * (touch.y - home.y)};
}

using EyeFollow = RigFixture;

} // namespace

// The close-up's worked example: the finger at the centre of the screen.
TEST_F(EyeFollow, FingerAtTheCentrePullsBothEyeballs) {
    show(PatientScene::Phase1);
    touchDown({160, 240});
    expectNear(part(P::EyeballL)->getPosition(), {254.575f, 335.484f}, 0.005f, "left eyeball");
    expectNear(part(P::EyeballR)->getPosition(), {390.779f, 335.484f}, 0.005f, "right eyeball");
}

// Moves place the eyeballs anew; the release glides them home in 0.2 s. In the mirror the
// same formula works on the layer's numbers as they are.
TEST_F(EyeFollow, MovesFollowAndReleaseReturnsHome) {
    for (PatientScene scene : {PatientScene::Phase1, PatientScene::Phase2, PatientScene::Phase3}) {
        SCOPED_TRACE(static_cast<int>(scene));
        show(scene);
        touchDown({40, 400});
        step();
        for (Vec2 touch : {Vec2{100, 50}, Vec2{300, 460}}) {
            touchMove(touch);
            for (P p : {P::EyeballL, P::EyeballR})
                expectNear(part(p)->getPosition(), follow(rig().home(p), touch, 0.03f), 1e-3f,
                           "following");
            step();
        }
        touchUp({300, 460});
        advance(0.1f);
        EXPECT_GT(offsetFromHome(P::EyeballL).x, 0.5f) << "still gliding";
        advance(0.12f);
        for (P p : {P::EyeballL, P::EyeballR})
            expectNear(part(p)->getPosition(), rig().home(p), 1e-3f, "home");
    }
}

TEST_F(EyeFollow, SalonEyesIgnoreTheFinger) {
    show(PatientScene::NailSalon);
    touchDown({10, 10});
    touchMove({300, 400});
    for (P p : {P::EyeballL, P::EyeballR})
        expectNear(part(p)->getPosition(), rig().home(p), 1e-6f, "home");
}

// An expression played while the finger is down moves the eyeballs; the next move places
// them by the formula again.
TEST_F(EyeFollow, NextMoveOverridesAnExpression) {
    show(PatientScene::Phase2);
    touchDown({200, 200});
    rig().ConfusedExpression();
    advance(0.3f);
    touchMove({210, 220});
    expectNear(part(P::EyeballL)->getPosition(), follow(rig().home(P::EyeballL), {210, 220}, 0.03f),
               1e-3f, "placed by the finger");
}

namespace {
using FaceFollow = RigFixture;
} // namespace

TEST_F(FaceFollow, HairAndEarsLeanAwayAndTheFaceLayerStopsBreathing) {
    show(PatientScene::Phase1);
    rig().fun_Character_Breathing();
    advance(0.5f); // mid-breath
    const Vec2 touch{60, 300};
    touchDown(touch);
    expectNear(part(P::BackHair)->getPosition(), follow(rig().home(P::BackHair), touch, -0.01f),
               1e-3f, "back hair");
    for (P p : {P::EarL, P::EarR})
        expectNear(part(p)->getPosition(), follow(rig().home(p), touch, -0.005f), 1e-3f, "ear");
    const float faceScale = rig().faceLayer()->getScaleY();
    EXPECT_GT(faceScale, 1.0f) << "stopped where the breath was";
    const float bodyScale = rig().bodyLayer()->getScaleY();
    touchUp(touch);
    advance(1.25f);
    // Half way home after 1.25 of the 2.5 s.
    expectNear(offsetFromHome(P::BackHair),
               {-0.005f * (touch.x - rig().home(P::BackHair).x) / canvas::sx,
                -0.005f * (touch.y - rig().home(P::BackHair).y) / canvas::sy},
               0.05f, "half way");
    advance(1.3f);
    for (P p : {P::BackHair, P::EarL, P::EarR})
        expectNear(part(p)->getPosition(), rig().home(p), 1e-3f, "home again");
    EXPECT_FLOAT_EQ(rig().faceLayer()->getScaleY(), faceScale);
    EXPECT_NE(rig().bodyLayer()->getScaleY(), bodyScale) << "the body layer still breathes";
}

TEST_F(FaceFollow, OnlyTheCloseUpLeans) {
    for (PatientScene scene :
         {PatientScene::Phase2, PatientScene::Phase3, PatientScene::NailSalon}) {
        show(scene);
        rig().fun_Character_Breathing();
        advance(0.5f);
        touchDown({60, 300});
        const float faceScale = rig().faceLayer()->getScaleY();
        for (P p : {P::BackHair, P::EarL, P::EarR})
            expectNear(part(p)->getPosition(), rig().home(p), 1e-6f, "not leaning");
        advance(0.5f);
        if (scene != PatientScene::NailSalon) {
            EXPECT_NE(rig().faceLayer()->getScaleY(), faceScale) << "still breathing";
        }
        touchUp({60, 300});
    }
}

namespace {

struct BreathCase {
    const char* name;
    PatientScene scene;
    std::optional<float> base;
    float layerScale; // at rest
};

const BreathCase kBreaths[] = {
    {"Phase1", PatientScene::Phase1, 1.0f, 1.0f},
    {"Phase2", PatientScene::Phase2, 0.45f, 0.45f},
    {"Phase3", PatientScene::Phase3, 0.45f, 0.45f},
    {"NailSalon", PatientScene::NailSalon, std::nullopt, 0.45f},
};

class Breathing : public RigFixture, public ::testing::WithParamInterface<BreathCase> {};

// Names the case in test output.
[[maybe_unused]] void PrintTo(const BreathCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

// One breath every 3 s: 1 s up by 0.01 in y, 2 s back; both layers in step.
TEST_P(Breathing, BothLayersBreatheInStep) {
    const BreathCase& c = GetParam();
    show(c.scene);
    rig().fun_Character_Breathing();
    step(); // the breath's first step counts from zero
    const struct {
        int frames;
        float rise;
    } samples[] = {{60, 0.01f}, {60, 0.005f}, {60, 0}, {60, 0.01f}, {120, 0}, {30, 0.005f}};
    for (const auto& s : samples) {
        frames(s.frames);
        const float y = c.base ? *c.base + s.rise : c.layerScale;
        for (stagekit::Node* layer : {rig().faceLayer(), rig().bodyLayer()}) {
            EXPECT_NEAR(layer->getScaleY(), y, 2e-4f);
            EXPECT_FLOAT_EQ(layer->getScaleX(), c.layerScale);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, Breathing, ::testing::ValuesIn(kBreaths),
                         [](const auto& info) { return std::string(info.param.name); });
