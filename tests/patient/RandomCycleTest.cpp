// The salon's random expression cycle: every 7 s a drawn expression (logged as its number),
// its return to neutral after the expression's own time and the blink again after 1.6 s, all
// as one-shots on the scene's node, so the scene's unschedule-all drops them.

#include "RigFixture.hpp"

#include "kit/NUVTimer.hpp"

#include "stagekit/render/Sprite.hpp"

#include <algorithm>
#include <ostream>
#include <string>

using namespace rigtest;
using P = PatientPart;

namespace {

struct CycleCase {
    std::uint32_t r;
    // The face the draw shows, 0.75 s after it: lips, left and right eyelid, eyebrow picture.
    int lips;
    int lidL;
    int lidR;
    int brow;
    float backToNormal;
};

// Every draw's face is told apart by its lips, eyelids and eyebrows. The looks draw their
// variant after the cycle's number; the harness then hands out 0, so they show variant 0.
const CycleCase kCycle[] = {
    {0, 17, 1, 1, 5, 0.8f},   {1, 5, 6, 6, 5, 0.8f},    {2, 10, 5, 5, 6, 1.5f},
    {3, 13, 15, 15, 6, 1.0f}, {4, 5, 8, 8, 5, 0.8f},    {5, 14, 8, 8, 5, 0.8f},
    {6, 14, 5, 5, 5, 0.8f},   {7, 11, 16, 16, 5, 1.5f}, {8, 12, 1, 15, 5, 0.8f},
    {9, 12, 15, 1, 3, 0.8f},  {10, 14, 5, 5, 6, 0.8f},  {11, 13, 15, 15, 3, 0.8f},
};

// Names the case in test output.
[[maybe_unused]] void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << "r = " << c.r;
}

class RandomCycle : public RigFixture, public ::testing::WithParamInterface<CycleCase> {
protected:
    // Lines logged that are exactly text.
    int linesEqual(const std::string& text) const {
        const std::vector<std::string> lines = logLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
    // Steps until the cycle's log line appears; the seconds since the set-up.
    double runUntilLogged(const std::string& line, double limit) {
        const int before = linesEqual(line);
        while (linesEqual(line) == before && elapsed() < limit) step();
        return elapsed();
    }
    float browY() const { return part(P::EyebrowL)->getPositionY(); }
};

} // namespace

TEST_P(RandomCycle, DrawPlaysItsExpressionAndTurnsNeutralOnTime) {
    const CycleCase& c = GetParam();
    show(PatientScene::NailSalon);
    const double start = elapsed();
    scriptRandom({c.r + 12 * c.r}); // the remainder mod 12 picks
    const std::string line = std::to_string(c.r + 1);
    const double fired = runUntilLogged(line, 10) - start;
    EXPECT_NEAR(fired, 7.0, 0.02);

    advance(0.75f);
    EXPECT_EQ(picture(P::Lips), girlPicture("char%d_lips_%d.png", 1, c.lips));
    EXPECT_EQ(picture(P::EyelidL), girlPicture("char%d_eye_ani_L_%d.png", 1, c.lidL));
    EXPECT_EQ(picture(P::EyelidR), girlPicture("char%d_eye_ani_R_%d.png", 1, c.lidR));
    EXPECT_EQ(picture(P::EyebrowL), girlPicture("char%d_eyebrow_L_%d.png", 1, c.brow));

    // The neutral face hops the eyebrows 10 points up on its way home.
    while (elapsed() - start < 7.0 + c.backToNormal - 0.04) step();
    const float resting = browY();
    EXPECT_EQ(picture(P::EyebrowL), girlPicture("char%d_eyebrow_L_%d.png", 1, c.brow));
    advance(0.12f);
    EXPECT_GT(browY() - resting, 3.0f) << "neutral face started";
    EXPECT_EQ(picture(P::EyebrowL), girlPicture("char%d_eyebrow_L_%d.png", 1, 6));
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomCycle, ::testing::ValuesIn(kCycle), [](const auto& info) {
    return std::string("r").append(std::to_string(info.param.r));
});

using RandomCycleTimers = RandomCycle;

TEST_F(RandomCycleTimers, EverySevenSecondsAndTheBlinkComesBack) {
    show(PatientScene::NailSalon);
    const double start = elapsed();
    scriptRandom({3, 9});
    EXPECT_NEAR(runUntilLogged("4", 10) - start, 7.0, 0.02);
    // No blink until 1.6 s after the draw: the neutral face has left the eyelids open.
    advance(1.5f);
    EXPECT_EQ(picture(P::EyelidL), girlPicture("char%d_eye_ani_L_%d.png", 1, 5));
    advance(0.1f + 0.55f); // the restarted blink's sixth frame
    EXPECT_EQ(picture(P::EyelidL), girlPicture("char%d_eye_ani_L_%d.png", 1, 10));
    EXPECT_EQ(picture(P::EyelidR), girlPicture("char%d_eye_ani_R_%d.png", 1, 10));
    EXPECT_NEAR(runUntilLogged("10", 20) - start, 14.0, 0.02);
}

TEST_F(RandomCycleTimers, UnscheduleAllDropsTheOneShotsAndTheCycle) {
    show(PatientScene::NailSalon);
    scriptRandom({3});
    runUntilLogged("4", 10);
    advance(0.5f);
    NUVTimer::NUVUnscheduleAllSelectors(layer());
    advance(3.0f);
    EXPECT_EQ(picture(P::Lips), girlPicture("char%d_lips_%d.png", 1, 13)) << "no neutral face";
    EXPECT_EQ(picture(P::EyelidL), girlPicture("char%d_eye_ani_L_%d.png", 1, 15)) << "no blink";
    advance(8.0f);
    EXPECT_EQ(linesEqual("1"), 0) << "no further draw";
    EXPECT_EQ(picture(P::EyelidL), girlPicture("char%d_eye_ani_L_%d.png", 1, 15));
}

// A chooser's smile schedules the same one-shot: whichever scheduled last decides.
TEST_F(RandomCycleTimers, TheLatestNeutralScheduleWins) {
    show(PatientScene::NailSalon);
    layer()->scheduleNormalExpressionOnce(0.8f);
    advance(0.5f);
    rig().HappyExpression();
    layer()->scheduleNormalExpressionOnce(1.0f);
    advance(0.9f);
    EXPECT_EQ(picture(P::Lips), girlPicture("char%d_lips_%d.png", 1, 17)) << "still smiling";
    advance(0.3f);
    EXPECT_EQ(picture(P::Lips), girlPicture("char%d_lips_%d.png", 1, 14));
}

// Outside the salon the cycle never starts.
TEST_F(RandomCycleTimers, TreatmentScenesHaveNoCycle) {
    show(PatientScene::Phase2);
    advance(15.0f);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(linesEqual(std::to_string(n)), 0) << n;
}
