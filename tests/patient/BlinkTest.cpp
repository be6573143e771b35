// The idle blink: from the set-up on, both eyelids close and open over 1.1 s every 4.1 s, in
// step, until the first expression stops them.

#include "RigFixture.hpp"

using namespace rigtest;
using P = PatientPart;

namespace {

struct Moment {
    float at; // seconds after the set-up's first frame
    int frame;
};

// Frames 5..10..5 at 0.1 s each, then 3 s open; sampled in the middle of each slot.
const Moment kMoments[] = {
    {0.05f, 5}, {0.15f, 6},  {0.25f, 7}, {0.35f, 8},  {0.45f, 9},   {0.55f, 10}, {0.65f, 9},
    {0.75f, 8}, {0.85f, 7},  {0.95f, 6}, {1.05f, 5},  {2.50f, 5},   {4.05f, 5},  {4.15f, 5},
    {4.25f, 6}, {4.65f, 10}, {5.15f, 5}, {8.75f, 10}, {12.85f, 10}, {13.05f, 8},
};

using IdleBlink = RigFixture;

} // namespace

TEST_F(IdleBlink, BothEyesBlinkTogetherEveryFourPointOneSeconds) {
    for (int girl : {1, 2}) {
        SCOPED_TRACE(girl);
        show(PatientScene::Phase1, girl);
        const double start = elapsed();
        for (const Moment& m : kMoments) {
            while (elapsed() - start < m.at - 1e-4) step();
            EXPECT_EQ(picture(P::EyelidL), girlPicture("char%d_eye_ani_L_%d.png", girl, m.frame))
                << "at " << m.at;
            EXPECT_EQ(picture(P::EyelidR), girlPicture("char%d_eye_ani_R_%d.png", girl, m.frame))
                << "at " << m.at;
        }
    }
}

TEST_F(IdleBlink, AnExpressionEndsIt) {
    show(PatientScene::Phase2);
    advance(0.3f); // mid-blink
    rig().sadExpression();
    advance(0.5f);
    const std::string lid = picture(P::EyelidL);
    EXPECT_EQ(lid, girlPicture("char%d_eye_ani_L_%d.png", 1, 6));
    for (int i = 0; i < 10; ++i) {
        advance(1.0f);
        EXPECT_EQ(picture(P::EyelidL), lid) << "second " << i;
    }
}
