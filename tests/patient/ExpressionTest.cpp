// The ten regular expressions: where each leaves every part (pictures, offsets from home in
// canvas units, scales) and what it plays; the smile's laugh rule per scene; the sad sound per
// scene; the return to neutral; the confused roll's waypoints.

#include "RigFixture.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/render/Sprite.hpp"

#include <ostream>
#include <string>
#include <vector>

using namespace rigtest;
using stagekit::Vec2;
using P = PatientPart;

namespace {

// Plays the patient's expressions through the rig and checks what they leave behind: the picture
// on each part, its offset from home, its scale and the sounds started. Tables hold the expected
// values, and parameterised tests run one case per row. A test first shows a scene, which sets up
// the rig, then plays an expression, collects the sounds and lets time run before it looks at the
// parts. Later tests cover the return to neutral, the timing of the confused eyeball roll and
// expressions that overlap.
struct EndState {
    const char* name;
    // A pointer to member, so that one test body can play whichever expression the row names.
    void (PatientRig::*play)();
    int lips;
    float lipsScale;
    // Stretches the face in height only; its width is checked to stay at the plain canvas scale.
    float faceK;
    float hairDy;
    float earDy;
    float noseDy;
    float eyeLift; // eye whites and eyelids
    // The lids have separate picture numbers because the one-eyed expressions differ by side:
    // LeftEyeClose expects 1 and 15, RightEyeClose 15 and 1.
    int lidL;
    int lidR;
    Vec2 eyeball;
    // One picture number serves both brows, but each has its own offset, as in Hit with (5, -7) on
    // the left and (-10, -5) on the right.
    int brow;
    Vec2 browL;
    Vec2 browR;
    std::vector<std::string> sounds; // in the close-up, with the laugh rule saying yes
};

// Offsets count from home, with positive y up. In the Happy row, for example, the lips show
// picture 17 at 0.9 of their size, the face is 5% taller, and the hair sits 10 units above home.
// LeftEyeExpression and RightEyeExpression have no row, since their result depends on a random
// variant.
const EndState kEndStates[] = {
    {"Normal",
     &PatientRig::NormalExpression,
     14,
     1,
     1,
     0,
     0,
     0,
     0,
     5,
     5,
     {0, 0},
     6,
     {0, 0},
     {0, 0},
     {}},
    {"Happy",
     &PatientRig::HappyExpression,
     17,
     0.9f,
     1.05f,
     10,
     5,
     3,
     5,
     1,
     1,
     {0, 5},
     5,
     {0, 15},
     {0, 15},
     {"ooohhh wow.m4a", "Laugh.m4a"}},
    {"sad",
     &PatientRig::sadExpression,
     5,
     1,
     1.015f,
     0,
     -5,
     0,
     0,
     6,
     6,
     {0, -10},
     5,
     {0, 0},
     {0, 0},
     {"no.m4a"}},
    {"tired",
     &PatientRig::tiredExpression,
     10,
     1,
     0.995f,
     -10,
     -5,
     0,
     0,
     5,
     5,
     {0, -10},
     6,
     {0, -5},
     {0, -5},
     {}},
    {"Confused",
     &PatientRig::ConfusedExpression,
     11,
     1,
     0.995f,
     -5,
     0,
     0,
     0,
     16,
     16,
     {-17, -1},
     5,
     {0, 0},
     {0, 0},
     {}},
    {"Weired",
     &PatientRig::WeiredExpression,
     13,
     1,
     0.995f,
     -10,
     -7,
     -4,
     0,
     15,
     15,
     {0, -15},
     3,
     {0, -5},
     {0, -5},
     {}},
    {"Hit",
     &PatientRig::HitExpression,
     13,
     1,
     0.995f,
     -15,
     -10,
     -10,
     0,
     15,
     15,
     {0, 0},
     6,
     {5, -7},
     {-10, -5},
     {}},
    {"BlinkingEye",
     &PatientRig::BlinkingEyeExpression,
     14,
     1,
     0.995f,
     -5,
     0,
     0,
     0,
     5,
     5,
     {0, 0},
     5,
     {0, 0},
     {0, 0},
     {}},
    {"LeftEyeClose",
     &PatientRig::LeftEyeCloseExpression,
     12,
     1,
     0.995f,
     -2,
     -10,
     -10,
     0,
     1,
     15,
     {0, 0},
     5,
     {5, -5},
     {-5, -5},
     {}},
    {"RightEyeClose",
     &PatientRig::RightEyeCloseExpression,
     12,
     1,
     0.995f,
     -5,
     -10,
     -10,
     0,
     15,
     1,
     {0, 0},
     3,
     {5, 5},
     {5, 5},
     {}},
};

class EndOfExpression : public RigFixture, public ::testing::WithParamInterface<EndState> {};

// Names the case in test output.
[[maybe_unused]] void PrintTo(const EndState& c, std::ostream* os) {
    *os << c.name;
}

// The expected end offsets are whole units, so this absorbs float error without hiding a wrong
// value.
constexpr float kTol = 0.01f; // canvas units

} // namespace

TEST_P(EndOfExpression, LeavesEveryPartWhereItBelongs) {
    const EndState& e = GetParam();
    for (int girl : {1, 2}) {
        SCOPED_TRACE(girl);
        show(PatientScene::Phase1, girl);
        // Has to come before the expression, because the smile asks for the answer when it is
        // played.
        layer()->setLaughAllowed(true);
        (rig().*e.play)();
        // Collected before time advances, so the sounds have to start with the call itself.
        EXPECT_EQ(takeSounds(), e.sounds);
        // Long enough for the moves to end; the confused roll alone takes five legs of 0.2 s, or 1
        // s.
        advance(1.5f);

        EXPECT_EQ(picture(P::Lips), girlPicture("char%d_lips_%d.png", girl, e.lips));
        EXPECT_EQ(picture(P::EyelidL), girlPicture("char%d_eye_ani_L_%d.png", girl, e.lidL));
        EXPECT_EQ(picture(P::EyelidR), girlPicture("char%d_eye_ani_R_%d.png", girl, e.lidR));
        EXPECT_EQ(picture(P::EyebrowL), girlPicture("char%d_eyebrow_L_%d.png", girl, e.brow));
        EXPECT_EQ(picture(P::EyebrowR), girlPicture("char%d_eyebrow_R_%d.png", girl, e.brow));

        EXPECT_FLOAT_EQ(part(P::Face)->getScaleX(), canvas::sx);
        EXPECT_NEAR(part(P::Face)->getScaleY(), e.faceK * canvas::sy, 1e-5f);
        EXPECT_NEAR(part(P::Lips)->getScaleX(), e.lipsScale * canvas::sx, 1e-5f);
        EXPECT_NEAR(part(P::Lips)->getScaleY(), e.lipsScale * canvas::sy, 1e-5f);
        // The eyeballs use the uniform scale s on both axes, unlike the face and lips with their
        // separate sx and sy.
        for (P p : {P::EyeballL, P::EyeballR}) {
            EXPECT_FLOAT_EQ(part(p)->getScaleX(), canvas::s);
            EXPECT_FLOAT_EQ(part(p)->getScaleY(), canvas::s);
        }

        struct Where {
            const char* name;
            P part;
            Vec2 offset;
        };
        // Pairs that move together read the same field, so a part that lags behind its partner
        // fails under its own name. Face, lips and glow are expected at home in every expression.
        const Where where[] = {
            {"face", P::Face, {0, 0}},
            {"lips", P::Lips, {0, 0}},
            {"back hair", P::BackHair, {0, e.hairDy}},
            {"top hair", P::TopHair, {0, e.hairDy}},
            {"left ear", P::EarL, {0, e.earDy}},
            {"right ear", P::EarR, {0, e.earDy}},
            {"nose", P::Nose, {0, e.noseDy}},
            {"glow", P::Glow, {0, 0}},
            {"left eye white", P::EyeWhiteL, {0, e.eyeLift}},
            {"right eye white", P::EyeWhiteR, {0, e.eyeLift}},
            {"left eyelid", P::EyelidL, {0, e.eyeLift}},
            {"right eyelid", P::EyelidR, {0, e.eyeLift}},
            {"left eyeball", P::EyeballL, e.eyeball},
            {"right eyeball", P::EyeballR, e.eyeball},
            {"left eyebrow", P::EyebrowL, e.browL},
            {"right eyebrow", P::EyebrowR, e.browR},
        };
        for (const Where& w : where) expectNear(offsetFromHome(w.part), w.offset, kTol, w.name);
        // Being at home does not prove the glow is idle, so its running actions are checked as
        // well.
        EXPECT_TRUE(part(P::Glow)->numberOfRunningActions() == 0);
    }
}

// The row's name becomes part of the test name, so names must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Expressions, EndOfExpression, ::testing::ValuesIn(kEndStates),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct LaughCase {
    const char* name;
    PatientScene scene;
    bool allowed;
    std::vector<std::string> sounds;
};

// The salon row allows the laugh and still expects silence, which shows that the scene alone can
// rule it out. Phase1 is the one scene with a second sound ahead of the laugh.
const LaughCase kLaughCases[] = {
    {"Phase1Laughs", PatientScene::Phase1, true, {"ooohhh wow.m4a", "Laugh.m4a"}},
    {"Phase1ToolHeld", PatientScene::Phase1, false, {}},
    {"Phase2Laughs", PatientScene::Phase2, true, {"Laugh.m4a"}},
    {"Phase2ToolHeld", PatientScene::Phase2, false, {}},
    {"Phase3Laughs", PatientScene::Phase3, true, {"Laugh.m4a"}},
    {"Phase3ToolHeld", PatientScene::Phase3, false, {}},
    {"SalonNeverLaughs", PatientScene::NailSalon, true, {}},
};

class LaughRule : public RigFixture, public ::testing::WithParamInterface<LaughCase> {};

// Names the case in test output.
[[maybe_unused]] void PrintTo(const LaughCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

// The rule is asked at the moment of each smile.
TEST_P(LaughRule, DecidesTheSmilesSound) {
    const LaughCase& c = GetParam();
    show(c.scene);
    // The first smile gets the opposite answer. A rig that remembered it would then give the wrong
    // sounds for the second smile.
    layer()->setLaughAllowed(!c.allowed);
    rig().HappyExpression();
    layer()->setLaughAllowed(c.allowed);
    // Empties the record, so that only the second smile's sounds are compared.
    takeSounds();
    rig().HappyExpression();
    EXPECT_EQ(takeSounds(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LaughRule, ::testing::ValuesIn(kLaughCases),
                         [](const auto& info) { return std::string(info.param.name); });

using SadSound = RigFixture;

TEST_F(SadSound, TreatmentScenesSayNoEveryTimeTheSalonNever) {
    const struct {
        PatientScene scene;
        std::vector<std::string> sounds;
    } cases[] = {
        {PatientScene::Phase1, {"no.m4a", "no.m4a"}},
        {PatientScene::Phase2, {"no.m4a", "no.m4a"}},
        {PatientScene::Phase3, {"no.m4a", "no.m4a"}},
        {PatientScene::NailSalon, {}},
    };
    for (const auto& c : cases) {
        show(c.scene);
        rig().sadExpression();
        advance(0.5f);
        // The same expression again after half a second: the treatment scenes must play the sound
        // a second time, even though the face is already sad.
        rig().sadExpression();
        EXPECT_EQ(takeSounds(), c.sounds) << static_cast<int>(c.scene);
    }
}

namespace {

using Play = void (PatientRig::*)();
// The order matters: the two looks have to stay at the end, because the test below scripts a
// random value for index 10 and up.
const Play kEveryExpression[] = {
    &PatientRig::NormalExpression,       &PatientRig::HappyExpression,
    &PatientRig::sadExpression,          &PatientRig::tiredExpression,
    &PatientRig::ConfusedExpression,     &PatientRig::WeiredExpression,
    &PatientRig::HitExpression,          &PatientRig::BlinkingEyeExpression,
    &PatientRig::LeftEyeCloseExpression, &PatientRig::RightEyeCloseExpression,
    &PatientRig::LeftEyeExpression,      &PatientRig::RightEyeExpression,
};

using BackToNormal = RigFixture;

} // namespace

TEST_F(BackToNormal, NeutralFaceRestoresEveryPartWithinAThirdOfASecond) {
    // Shown once for all expressions, so each starts from the neutral face that the previous round
    // restored, and anything left over would carry on into later rounds.
    show(PatientScene::Phase2);
    for (std::size_t i = 0; i < std::size(kEveryExpression); ++i) {
        SCOPED_TRACE(i);
        // The index itself, 10 or 11, is the scripted value, which makes the choice of look
        // repeatable.
        if (i >= 10) scriptRandom({static_cast<std::uint32_t>(i)}); // the looks' variants 1, 2
        (rig().*kEveryExpression[i])();
        // Shorter than the 1 s confused roll, so in that round the neutral face has to take over
        // from eyeballs that are still moving.
        advance(0.5f);
        rig().NormalExpression();
        advance(0.32f);
        for (std::size_t k = 0; k < kPatientPartCount; ++k) {
            // The cast relies on the parts being numbered from zero without gaps. Body and dress
            // are left out of the check.
            const P p = static_cast<P>(k);
            if (p == P::Body || p == P::Dress) continue;
            expectNear(offsetFromHome(p), {0, 0}, kTol, "part " + std::to_string(k));
        }
        // The same picture numbers as in the Normal row of the end-state table: lips 14, lids 5,
        // brows 6.
        EXPECT_EQ(picture(P::Lips), girlPicture("char%d_lips_%d.png", 1, 14));
        EXPECT_EQ(picture(P::EyelidL), girlPicture("char%d_eye_ani_L_%d.png", 1, 5));
        EXPECT_EQ(picture(P::EyelidR), girlPicture("char%d_eye_ani_R_%d.png", 1, 5));
        EXPECT_EQ(picture(P::EyebrowL), girlPicture("char%d_eyebrow_L_%d.png", 1, 6));
        EXPECT_EQ(picture(P::EyebrowR), girlPicture("char%d_eyebrow_R_%d.png", 1, 6));
        EXPECT_NEAR(part(P::Face)->getScaleY(), canvas::sy, 1e-5f);
        EXPECT_NEAR(part(P::Lips)->getScaleX(), canvas::sx, 1e-5f);
    }
}

namespace {

struct RollCase {
    const char* name;
    PatientScene scene;
    // Only the right eyeball's first waypoint depends on the scene; the left one starts with (-13,
    // -15) everywhere.
    Vec2 rightFirst;
};

// In Phase2 and Phase3 the right eyeball's first waypoint equals the left's, so the eyes roll
// together from the start. In the other two scenes they part on the first leg and meet at the
// second waypoint.
const RollCase kRollCases[] = {
    {"Phase1", PatientScene::Phase1, {-11, -18}},
    {"Phase2", PatientScene::Phase2, {-13, -15}},
    {"Phase3", PatientScene::Phase3, {-13, -15}},
    {"NailSalon", PatientScene::NailSalon, {-11, -18}},
};

class ConfusedRoll : public RigFixture, public ::testing::WithParamInterface<RollCase> {};

// Names the case in test output.
[[maybe_unused]] void PrintTo(const RollCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

TEST_P(ConfusedRoll, VisitsTheWaypointsEveryFifthOfASecond) {
    const RollCase& c = GetParam();
    show(c.scene);
    rig().ConfusedExpression();
    step(); // the moves' first step counts from zero
    // Waypoints two to five, shared by both eyes and all scenes.
    const Vec2 rest[] = {{-17, -16}, {-13, -18}, {16, -16}, {-17, -1}};
    for (int k = 0; k < 5; ++k) {
        frames(12); // 0.2 s
        // The first round has its own targets; after that k - 1 indexes the shared list, so k = 1
        // expects (-17, -16) and k = 4 the final (-17, -1).
        const Vec2 left = k == 0 ? Vec2{-13, -15} : rest[k - 1];
        const Vec2 right = k == 0 ? c.rightFirst : rest[k - 1];
        // The eyeballs are caught in passing on a frame boundary, so the tolerance is wider than
        // for parts at rest.
        expectNear(offsetFromHome(P::EyeballL), left, 0.05f,
                   "left waypoint " + std::to_string(k + 1));
        expectNear(offsetFromHome(P::EyeballR), right, 0.05f,
                   "right waypoint " + std::to_string(k + 1));
    }
    advance(1.0f);
    // The roll does not lead back home: its last waypoint is the resting place given in the
    // Confused row.
    expectNear(offsetFromHome(P::EyeballL), {-17, -1}, kTol, "left stays");
}

INSTANTIATE_TEST_SUITE_P(Scenes, ConfusedRoll, ::testing::ValuesIn(kRollCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ExpressionOverlap = RigFixture;

// The smile does not stop the eyeballs: a roll under way plays on to its end.
TEST_F(ExpressionOverlap, SmileLetsARunningRollFinish) {
    show(PatientScene::Phase2);
    rig().ConfusedExpression();
    // Stops in the second of the five legs, well before the roll's end.
    advance(0.3f);
    rig().HappyExpression();
    advance(1.2f);
    // The eyeballs end at the roll's last waypoint and not at the (0, 5) of a smile played alone.
    expectNear(offsetFromHome(P::EyeballL), {-17, -1}, kTol, "left eyeball");
    expectNear(offsetFromHome(P::EyeballR), {-17, -1}, kTol, "right eyeball");
    // Lid picture 1 shows that the smile did take over the rest of the face.
    EXPECT_EQ(picture(P::EyelidL), girlPicture("char%d_eye_ani_L_%d.png", 1, 1));
}

// A second confused face restarts both rolls from where the eyeballs are.
TEST_F(ExpressionOverlap, ConfusedTwiceRestartsTheRolls) {
    show(PatientScene::Phase1);
    rig().ConfusedExpression();
    // Two and a half legs in, so the eyeballs are between waypoints and away from home.
    advance(0.5f);
    const Vec2 midway = offsetFromHome(P::EyeballL);
    rig().ConfusedExpression();
    step();
    // The new moves count their first step from zero, so after one frame the eyeball should still
    // be where the first roll left it; a jump back home would show here.
    expectNear(offsetFromHome(P::EyeballL), midway, 0.2f, "starts where it was");
    advance(0.5f);
    // By now the first roll would have used up its 1 s, so an action still running belongs to the
    // second one.
    EXPECT_GT(part(P::EyeballL)->numberOfRunningActions(), 0u) << "still rolling";
    // Brings the second roll to about 1.1 s, just past its end.
    advance(0.6f);
    expectNear(offsetFromHome(P::EyeballL), {-17, -1}, kTol, "left eyeball");
    expectNear(offsetFromHome(P::EyeballR), {-17, -1}, kTol, "right eyeball");
}
