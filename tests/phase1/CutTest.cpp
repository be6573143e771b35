// The cut's four tools in layout 1: the dim buttons' gates, the needle opening the stitching
// close-up and its stitch rule (direction, leaving the area, nine stitches to the end), the
// cotton's two bloods, the scissors' thread cuts, and the fade of the cut stitches (a burst
// already in the scene is never added again).

#include "ToolFixture.hpp"

#include "treatment/FinishBurst.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/Texture2D.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/services/ParticleSystem.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"

using namespace stagekit;

namespace phase1_test {

class CutFixture : public ToolFixture {
protected:
    using Flag = Phase1Tools::Flag Phase1Tools::*;
    Phase1CloseUp& closeUp() { return phase->closeUp; }
    // Page 2 shown with the ice, the spray and the germ killer done, the needle picked and
    // brought to the cut: the close-up opens.
    void openCloseUp() {
        showPage(2);
        tools().iceDone = tools().sprayDone = tools().germKillerDone = 1;
        phase->BTN_ENABLE();
        pick(Tool::Needle);
        rub(board().smallCut->getPosition(), 1);
        ASSERT_TRUE(closeUp().stitchingOpen);
        touchUp(board().smallCut->getPosition());
        step();
    }
    // One sweep across the marker of the next stitch, in x from..to (canvas, from the marker);
    // the number of moves made.
    int sweep(float from, float to, float dy = 0) {
        const Vec2 m = closeUp().stitchMarker[closeUp().stitchCount + 1]->getPosition();
        const float dir = to > from ? 1.0f : -1.0f;
        touchDown({m.x + from * canvas::sx, m.y + dy * canvas::sy});
        step();
        int moves = 0;
        for (float x = from; dir * (to - x) >= 0; x += 4 * dir) {
            touchMove({m.x + x * canvas::sx, m.y + dy * canvas::sy});
            step();
            ++moves;
            if (!closeUp().stitchingOpen) break;
        }
        touchUp({m.x + to * canvas::sx, m.y});
        step();
        return moves;
    }
    // The sweep that stitches: left to right for even counts, right to left for odd ones.
    int stitch() {
        if (closeUp().stitchCount % 2 == 0) return sweep(-110, 40);
        return sweep(110, -40);
    }
};

namespace {

struct GateCase {
    const char* name;
    Tool tool;
    Phase1Tools::Flag Phase1Tools::*held;
};
const GateCase kGates[] = {
    {"needle before the ice, spray and germ killer", Tool::Needle, &Phase1Tools::needleHeld},
    {"cotton before the needle", Tool::Cotton, &Phase1Tools::cottonHeld},
    {"scissors before the band-aid", Tool::Scissors, &Phase1Tools::scissorsHeld},
};

class GateTest : public CutFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, ADimButtonDoesNothingBeforeItsTime) {
    const GateCase& c = GetParam();
    // The page is shown by marking the earlier pages done; the tool's own preconditions are
    // then taken back.
    showPage(kSlots[c.tool].page);
    Phase1Tools& t = tools();
    t.iceDone = t.needleDone = 0;
    const std::size_t calls = audio->calls().size();
    pick(c.tool);
    EXPECT_FALSE(t.*c.held);
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(buttonShown(c.tool));
    EXPECT_EQ(audio->calls().size(), calls) << "no sound";
    touchUp({160, 240});
}

INSTANTIATE_TEST_SUITE_P(Gates, GateTest, ::testing::ValuesIn(kGates), [](const auto& info) {
    return std::string(info.index == 0 ? "needle" : info.index == 1 ? "cotton" : "scissors");
});

class StitchTest : public CutFixture {};

TEST_F(StitchTest, TheNeedleOpensTheCloseUpOnTheCut) {
    openCloseUp();
    EXPECT_FALSE(tools().needleHeld) << "the close-up owns the needle";
    EXPECT_FALSE(board().heldNeedle->isVisible());
    EXPECT_EQ(closeUp().closeUpLayer->getParent(), phase);
    EXPECT_EQ(closeUp().closeUpLayer->getZOrder(), 50);
    EXPECT_TRUE(closeUp().stitchMarker[1]->isVisible());
    EXPECT_FALSE(closeUp().stitchMarker[2]->isVisible());
    EXPECT_TRUE(frozen());
}

struct SweepCase {
    const char* what;
    float from, to, dy;
    bool leaveMidway; // the finger leaves the stitching area between -20 and 0
    int stitches;
};
const SweepCase kSweeps[] = {
    {"left to right across the first marker", -110, 40, 0, false, 1},
    {"right to left: the wrong way for the first stitch", 110, -110, 0, false, 0},
    {"out of the area midway: the sweep starts again", -110, 40, 0, true, 0},
    {"too far below the marker: the boxes miss", -110, 40, -120, false, 0},
};

class SweepTest : public CutFixture, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweepTest, OnlyASweepTheMarkersWayStitches) {
    const SweepCase& c = GetParam();
    {
        openCloseUp();
        if (c.leaveMidway) {
            sweep(c.from, -20, c.dy);
            const Vec2 m = closeUp().stitchMarker[1]->getPosition();
            clearLog();
            touchDown({m.x, m.y + 300 * canvas::sy});
            step();
            touchMove({m.x, m.y + 310 * canvas::sy});
            step();
            EXPECT_TRUE(logged("false"));
            EXPECT_FALSE(closeUp().stitchStep1 || closeUp().stitchStep2 || closeUp().stitchStep3);
            touchUp(m);
            step();
            sweep(0, c.to, c.dy);
        } else {
            sweep(c.from, c.to, c.dy);
        }
        EXPECT_EQ(closeUp().stitchCount, c.stitches);
    }
}

INSTANTIATE_TEST_SUITE_P(Sweeps, SweepTest, ::testing::ValuesIn(kSweeps),
                         [](const auto& info) { return "sweep" + std::to_string(info.index); });

TEST_F(StitchTest, NineStitchesCloseTheCutAndHandTheNeedleBack) {
    openCloseUp();
    clearLog();
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        stitch();
        ASSERT_EQ(closeUp().stitchCount, n);
        EXPECT_TRUE(logged(" Tread_Num : " + std::to_string(n)));
        EXPECT_TRUE(closeUp().bigThread[n]->isVisible());
        if (n == 4) {
            advance(1.0f);
            EXPECT_NEAR(closeUp().bigBlood[2]->getScaleY(), canvas::sy, 1e-4f);
            EXPECT_EQ(closeUp().bigBlood[1]->getScaleY(), 0);
        }
    }
    EXPECT_TRUE(tools().needleDone);
    EXPECT_FALSE(closeUp().stitchingOpen);
    EXPECT_FALSE(buttonShown(Tool::Needle));
    for (Sprite* thread : board().smallThread) EXPECT_TRUE(thread->isVisible());
    for (Sprite* blood : board().cutBlood) EXPECT_TRUE(blood->isVisible());
    advance(1.85f);
    EXPECT_EQ(closeUp().closeUpLayer->getScale(), 0);
    EXPECT_FALSE(tools().needleHeld) << "put back";
    EXPECT_TRUE(buttonShown(Tool::Needle));
    advance(0.6f);
    EXPECT_FALSE(frozen());
    EXPECT_EQ(phase->tray.at(Tool::Cotton).button.item->getOpacity(), 255) << "the cotton is lit";
}

// Every move of the close-up logs whether the finger is in the stitching area, the move that
// makes a stitch too, the ninth as well: it finds the area gone off with the tenth marker.
TEST_F(StitchTest, EveryMoveLogsWhetherTheFingerIsInTheAreaTheNinthStitchsToo) {
    openCloseUp();
    const auto areaLines = [this](std::string* last) {
        int n = 0;
        for (const std::string& line : logLines())
            if (line == "true" || line == "false") {
                ++n;
                *last = line;
            }
        return n;
    };
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        clearLog();
        const int moves = stitch();
        ASSERT_EQ(closeUp().stitchCount, n);
        std::string last;
        EXPECT_EQ(areaLines(&last), moves);
        EXPECT_EQ(last, n == 9 ? "false" : "true") << "the stitching move";
    }
    EXPECT_FALSE(closeUp().stitchingOpen);
}

class CottonTest : public CutFixture {};

TEST_F(CottonTest, TheCottonWipesBothBloodsAndGoesToTheDishSoaked) {
    showPage(2);
    tools().needleDone = 1;
    for (Sprite* blood : board().cutBlood) blood->setVisible(true);
    pick(Tool::Cotton);
    EXPECT_GE(audio->playCount("its bleeding.m4a"), 1);
    // Over both bloods at once: 6 per move each, wiped at 30 or less.
    const Vec2 both =
        (board().cutBlood[1]->getPosition() + board().cutBlood[2]->getPosition()) * 0.5f;
    rub(both, 38);
    EXPECT_EQ(board().cutBlood[1]->getOpacity(), 255 - 38 * 6);
    EXPECT_EQ(board().cutBlood[2]->getOpacity(), 255 - 38 * 6);
    EXPECT_EQ(board().cottonRed->getOpacity(), 252) << "6 redder per blood, up to nearly full";
    EXPECT_EQ(audio->playCount("you ticklis.m4a"), 1) << "one giggle per use";
    EXPECT_FALSE(tools().cottonDone);
    rub(both, 1);
    EXPECT_EQ(board().cutBlood[1]->getOpacity(), 0);
    EXPECT_EQ(board().cutBlood[2]->getOpacity(), 0);
    EXPECT_TRUE(tools().cottonDone);
    touchUp(both);
    advance(0.6f);
    EXPECT_FALSE(buttonShown(Tool::Cotton)) << "the soaked cotton leaves with the dish";
    advance(1.0f);
    EXPECT_TRUE(buttonShown(Tool::Cotton));
    EXPECT_FALSE(frozen());
}

class ScissorsTest : public CutFixture {};

TEST_F(ScissorsTest, TheScissorsCutTheStitchesOnlyOnceTheBandAidIsOff) {
    showPage(3);
    tools().bandAidApplied = 1;
    for (Sprite* thread : board().smallThread) thread->setVisible(true);
    pick(Tool::Scissors);
    // Sweep down the stitches: the blades' box rides at finger + (55, 85).
    Vec2 boxes[9];
    for (int i = 1; i <= 9; ++i) boxes[i - 1] = board().threadBox[i]->getPosition();
    const auto sweepThreads = [&] {
        for (const Vec2& box : boxes) rub(minus(box, {55, 85}), 1);
    };
    sweepThreads();
    EXPECT_EQ(tools().threadsCut, 0) << "the band-aid is not off yet";
    phase->bandAid.bandageStage[0] = BandAidExchange::kTreated;
    sweepThreads();
    EXPECT_EQ(tools().threadsCut, 9);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(board().smallThread[i]->getTexture(),
                  TextureCache::getInstance()->addImage("ThreadCut" + std::to_string(i) + ".png"));
    EXPECT_TRUE(tools().scissorsDone);
    EXPECT_EQ(audio->playCount("aaaa uuuuchhhh.m4a"), 3) << "threads 1, 5 and 9";
    advance(2.6f);
    EXPECT_EQ(board().smallCut->getOpacity(), 0) << "the stitches and the cut faded";
}

// The held scissors snap open and shut (0.1 s a picture, for as long as they are held) while
// they pop up at their home: the blades' animation starts after the pop, which stops
// everything the sprite ran before.
TEST_F(ScissorsTest, TheHeldScissorsSnapOpenAndShutWhileTheyPop) {
    showPage(3);
    tools().bandAidApplied = 1;
    Texture2D* open = TextureCache::getInstance()->addImage("Move_Sisscer1.png");
    Texture2D* shut = TextureCache::getInstance()->addImage("Move_Sisscer2.png");
    ASSERT_NE(open, shut);
    pick(Tool::Scissors);
    Sprite* scissors = board().heldScissors;
    ASSERT_TRUE(tools().scissorsHeld);
    // Sampled every half picture over 1.5 s: the pictures alternate, one change per 0.1 s.
    std::vector<Texture2D*> shown;
    int changes = 0;
    float popped = 0;
    for (int i = 0; i < 30; ++i) {
        advance(0.05f);
        if (i == 2) popped = scissors->getScaleX();
        Texture2D* now = scissors->getTexture();
        EXPECT_TRUE(now == open || now == shut) << "at " << (i + 1) * 0.05 << " s";
        if (!shown.empty() && now != shown.back()) ++changes;
        shown.push_back(now);
    }
    EXPECT_GE(changes, 13);
    EXPECT_LE(changes, 16);
    EXPECT_GT(popped, 1.2f * scissors->getScaleX()) << "the pop ran meanwhile and is over";
    release();
    EXPECT_FALSE(scissors->isVisible());
}

// When the stitches fade, a burst plays at the cut at z 49: the last completion's burst again
// (long finished by then, somewhere else, at another z), or a new one when there is none.
TEST_F(ScissorsTest, TheFadePlaysABurstAtTheCutAtZ49) {
    for (bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "the last burst again" : "a new burst");
        board().finishParticle =
            earlier ? FinishBurst::play(phase, board().germBlast[3]->getPosition(), 100) : nullptr;
        advance(1.5f);
        if (earlier) {
            ASSERT_FALSE(board().finishParticle->isActive()) << "finished meanwhile";
        }
        const int sparkles = audio->playCount("Partical.m4a");
        phase->Stiches_Hide();
        ParticleSystem* burst = board().finishParticle;
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->getParent(), phase);
        EXPECT_EQ(burst->getZOrder(), 49);
        EXPECT_EQ(burst->getPosition(), board().smallCut->getPosition());
        EXPECT_TRUE(burst->isVisible());
        EXPECT_TRUE(burst->isActive()) << "it plays";
        EXPECT_EQ(audio->playCount("Partical.m4a"), sparkles + 1);
        step();
        EXPECT_GT(burst->getParticleCount(), 0u) << "sparkles are out";
    }
}

TEST_F(ScissorsTest, TheFadeShowsTheLastBurstAgainWithoutAddingItTwice) {
    phase->Stiches_Hide();
    ParticleSystem* burst = board().finishParticle;
    ASSERT_NE(burst, nullptr);
    ASSERT_EQ(burst->getParent(), phase);
    const std::size_t children = phase->getChildren().size();
    phase->Stiches_Hide();
    EXPECT_EQ(board().finishParticle, burst);
    EXPECT_EQ(burst->getParent(), phase);
    EXPECT_EQ(phase->getChildren().size(), children);
    EXPECT_EQ(burst->getPosition(), board().smallCut->getPosition());
}

} // namespace
} // namespace phase1_test
