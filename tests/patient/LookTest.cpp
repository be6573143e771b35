// The two looks: each draws one of three variants from the engine's random numbers (mod 3) on
// every call, and each variant leaves the eyes, eyebrows and lips in its own way.

#include "RigFixture.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/render/Sprite.hpp"

#include <ostream>
#include <string>

using namespace rigtest;
using stagekit::Vec2;
using P = PatientPart;

namespace {

struct LookCase {
    const char* name;
    bool left;
    std::uint32_t random; // the number drawn; its remainder mod 3 is the variant
    int lidL;
    int lidR;
    float eyeballScale; // times s
    Vec2 eyeball;       // canvas units
    Vec2 browL;
    Vec2 browR;
    bool lipsHop; // only the left look's variant 0 touches the lips
    float hairDy;
};

// The eyeballs' sideways offsets of variants 0 and 1 are sy-scaled design points: -8 sy is
// -9 canvas units, -7 sy is -7.875, +12 sy is +13.5.
const LookCase kLooks[] = {
    {"Left0", true, 0, 8, 8, 0.9f, {-9, 0}, {0, 0}, {0, 0}, true, 0},
    {"Left1", true, 4, 5, 5, 1, {-7.875f, 7}, {0, 10}, {0, -10}, false, 0},
    {"Left2", true, 8, 1, 3, 1, {-7, -10}, {0, 5}, {0, -5}, false, 0},
    {"Right0", false, 3, 8, 8, 0.9f, {13.5f, 0}, {5, -5}, {-5, -5}, false, 2},
    {"Right1", false, 1, 5, 5, 0.9f, {13.5f, -7}, {0, -5}, {0, 5}, false, 2},
    {"Right2", false, 5, 1, 3, 0.9f, {12, 0}, {0, -5}, {0, 5}, false, 2},
};

class Look : public RigFixture, public ::testing::WithParamInterface<LookCase> {};

// Names the case in test output.
[[maybe_unused]] void PrintTo(const LookCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr float kTol = 0.01f;

} // namespace

TEST_P(Look, VariantLeavesTheEyesWhereItSays) {
    const LookCase& c = GetParam();
    show(PatientScene::NailSalon);
    rig().HappyExpression(); // eyes lifted, the lips smiling at 0.9 of their size
    advance(0.5f);
    scriptRandom({c.random});
    c.left ? rig().LeftEyeExpression() : rig().RightEyeExpression();
    advance(1.0f);

    EXPECT_EQ(picture(P::EyelidL), girlPicture("char%d_eye_ani_L_%d.png", 1, c.lidL));
    EXPECT_EQ(picture(P::EyelidR), girlPicture("char%d_eye_ani_R_%d.png", 1, c.lidR));
    EXPECT_EQ(picture(P::EyebrowL), girlPicture("char%d_eyebrow_L_%d.png", 1, 5));
    EXPECT_EQ(picture(P::EyebrowR), girlPicture("char%d_eyebrow_R_%d.png", 1, 5));
    EXPECT_EQ(picture(P::Lips), girlPicture("char%d_lips_%d.png", 1, c.lipsHop ? 5 : 17));
    EXPECT_NEAR(part(P::Lips)->getScaleX(), (c.lipsHop ? 1 : 0.9f) * canvas::sx, 1e-5f);
    expectNear(offsetFromHome(P::Lips), {0, 0}, kTol, "lips");

    for (P p : {P::EyeballL, P::EyeballR}) {
        EXPECT_NEAR(part(p)->getScaleX(), c.eyeballScale * canvas::s, 1e-5f);
        expectNear(offsetFromHome(p), c.eyeball, kTol, "eyeball");
    }
    expectNear(offsetFromHome(P::EyebrowL), c.browL, kTol, "left eyebrow");
    expectNear(offsetFromHome(P::EyebrowR), c.browR, kTol, "right eyebrow");
    for (P p : {P::BackHair, P::TopHair})
        expectNear(offsetFromHome(p), {0, c.hairDy}, kTol, "hair");
    for (P p : {P::EarL, P::EarR, P::Nose, P::EyeWhiteL, P::EyeWhiteR, P::EyelidL, P::EyelidR})
        expectNear(offsetFromHome(p), {0, 0}, kTol, "at home");
    EXPECT_FLOAT_EQ(part(P::Face)->getScaleX(), canvas::sx);
    EXPECT_NEAR(part(P::Face)->getScaleY(), 1.05f * canvas::sy, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Variants, Look, ::testing::ValuesIn(kLooks),
                         [](const auto& info) { return std::string(info.param.name); });

using LookDraws = RigFixture;

// Each call draws afresh, exactly one number per look.
TEST_F(LookDraws, EveryCallDrawsItsOwnVariant) {
    show(PatientScene::NailSalon);
    scriptRandom({2, 0});
    rig().LeftEyeExpression();
    advance(0.5f);
    expectNear(offsetFromHome(P::EyeballL), {-7, -10}, kTol, "first call: variant 2");
    rig().LeftEyeExpression();
    advance(0.5f);
    expectNear(offsetFromHome(P::EyeballL), {-9, 0}, kTol, "second call: variant 0");
}
