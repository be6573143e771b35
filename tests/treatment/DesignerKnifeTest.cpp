// The plaster designer's knife: the button bringing it into the finger, the fade while its
// box overlaps the plaster, the cut in each scene (where it gives, one burst, what is removed,
// whether the knife stays), moves beside the plaster, and the put-back.

#include "DesignerHost.hpp"

#include "kit/MaskNode.hpp"
#include "treatment/PlasterGlobals.hpp"

#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/render/RenderTexture.hpp"

#include <gtest/gtest.h>

using namespace stagekit;

namespace designer_test {
namespace {

using canvas::toDesign;

class DesignerKnifeTest : public DesignerFixture {
protected:
    // The knife's box (touch + (3, 50)) lands on the plaster's middle from here.
    Vec2 overPlaster(int n) const {
        const Rect box = plaster(n).surface->boundingBox();
        return {box.midX() - 3, box.midY() - 50};
    }
    // Presses the knife button as a finger does (it fires at touch-began) and holds it.
    void takeKnife() {
        const Vec2 button = designer()->knifeMenu()->getPosition();
        touchDown(button);
        step();
    }
    // One knife move to p (alternating by a point so that every move moves).
    void knifeMove(Vec2 p) {
        static int n = 0;
        touchMove(p + Vec2{static_cast<float>(++n % 2), 0});
    }
};

struct CutCase {
    const char* name;
    const PlasterDesignerConfig& (*config)();
    int cuttingMove; // the overlapping move that cuts, from full opacity
    bool knifeStays; // the knife stays in the finger after the cut
};

TEST_F(DesignerKnifeTest, OverlappingMovesFadeThenCutThePlaster) {
    const CutCase cases[] = {
        {"second scene", &PlasterDesignerConfig::phase2, 51, false},
        {"third scene", &PlasterDesignerConfig::phase3, 52, true},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.config());
        openFirst(1);
        pickBottle(0);
        takeKnife();
        ASSERT_TRUE(designer()->knifeMode());
        EXPECT_FALSE(designer()->drawingOn());
        EXPECT_FALSE(designer()->knifeMenu()->isVisible());
        EXPECT_TRUE(host->knife->isVisible());
        EXPECT_EQ(host->knife->getPosition(), toDesign(658, 166));
        const Vec2 p = overPlaster(1);
        for (int move = 1; move < c.cuttingMove; ++move) knifeMove(p);
        EXPECT_FALSE(plaster(1).cut);
        EXPECT_EQ(plaster(1).surface->getOpacity(), c.cuttingMove == 51 ? 5 : 0);
        EXPECT_EQ(host->knife->getPositionY(), p.y) << "the knife follows the finger";
        EXPECT_EQ(host->knifeBox->getPosition(), host->knife->getPosition() + Vec2(3, 50));

        const int sparkles = audio->playCount("Partical.m4a");
        knifeMove(p);
        EXPECT_TRUE(plaster(1).cut);
        EXPECT_EQ(host->bursts, 1);
        EXPECT_EQ(audio->playCount("Partical.m4a"), sparkles + 1);
        EXPECT_EQ(plaster(1).boardMask.get(), nullptr);
        EXPECT_EQ(plaster(1).drawing.get(), nullptr);
        EXPECT_FALSE(plaster(1).surface->isVisible());
        EXPECT_FALSE(plaster(1).baked->isVisible());
        EXPECT_EQ(Crop_Bg_Belt, nullptr);
        EXPECT_EQ(host->cutAways, std::vector<int>{1});
        EXPECT_EQ(designer()->knifeMode(), c.knifeStays);
        EXPECT_EQ(host->knifeReturns, c.knifeStays ? 0 : 1);
        if (c.knifeStays) {
            EXPECT_EQ(host->knifeBox->getPosition(), host->knife->getPosition() + Vec2(3, 50));
        } else {
            EXPECT_EQ(host->knifeBox->getPosition(), Vec2(10000, 10000)) << "put back at once";
            EXPECT_EQ(host->hintHides, 1);
        }

        // More moves: the third scene's knife goes on cutting a cut plaster, with no burst.
        for (int move = 0; move < 5; ++move) knifeMove(p);
        EXPECT_EQ(host->bursts, 1);
        EXPECT_EQ(audio->playCount("Partical.m4a"), sparkles + 1);
        EXPECT_EQ(host->cutAways.size(), c.knifeStays ? 6u : 1u);
        touchUp(p);
        EXPECT_FALSE(designer()->knifeMode()) << "lifting the finger puts the knife back";

        // A cut plaster takes no colour and bakes nothing.
        pickBottle(1);
        EXPECT_FALSE(designer()->drawingOn());
        tickAndSettle();
        EXPECT_FALSE(plaster(1).baked->isVisible());
        host->ready[1] = false; // the leg place lies under the parked baked thumb
        tapOn(plaster(1).baked.get());
        EXPECT_FALSE(designer()->designerOpen()) << "a cut plaster never reopens";
    }
}

TEST_F(DesignerKnifeTest, MovesBesideThePlasterFadeNothing) {
    start(PlasterDesignerConfig::phase2());
    openFirst(1);
    takeKnife();
    for (int move = 0; move < 60; ++move) knifeMove({20, 420});
    EXPECT_EQ(plaster(1).surface->getOpacity(), 255);
    EXPECT_FALSE(plaster(1).cut);
}

TEST_F(DesignerKnifeTest, ThePutBackReturnsTheKnifeAndItsButton) {
    start(PlasterDesignerConfig::phase2());
    openFirst(1);
    takeKnife();
    EXPECT_EQ(audio->playCount("Scissor.m4a"), 1);
    knifeMove(overPlaster(1));
    const int hints = host->hintHides;
    touchUp(overPlaster(1));
    EXPECT_FALSE(designer()->knifeMode());
    EXPECT_EQ(host->hintHides, hints + 1);
    EXPECT_EQ(host->knifeBox->getPosition(), Vec2(10000, 10000));
    advance(0.55f);
    EXPECT_EQ(host->knife->getPosition(), toDesign(658, 166));
    EXPECT_FALSE(host->knife->isVisible());
    EXPECT_NEAR(host->knife->getScale(), 0.2f * canvas::s, 1e-4);
    EXPECT_TRUE(designer()->knifeMenu()->isVisible());
    EXPECT_EQ(audio->playCount("palce back all tools sound.m4a"), 1);
    EXPECT_TRUE(designer()->designerOpen()) << "the designer stays open";
    EXPECT_TRUE(host->frozen);
}

TEST_F(DesignerKnifeTest, TheKnifeButtonNeedsABoard) {
    start(PlasterDesignerConfig::phase2());
    designer()->ScissorAction(nullptr);
    EXPECT_FALSE(designer()->knifeMode());
    EXPECT_EQ(audio->playCount("Button.m4a"), 0);
}

// Where the knife's loop starts: after the squash in the second scene, first in the third.
TEST_F(DesignerKnifeTest, TheThirdScenesKnifeSoundStartsFirst) {
    const struct {
        const PlasterDesignerConfig& (*config)();
        bool scissorFirst;
    } cases[] = {{&PlasterDesignerConfig::phase2, false}, {&PlasterDesignerConfig::phase3, true}};
    for (const auto& c : cases) {
        start(c.config());
        openFirst(1);
        const std::size_t from = audio->calls().size();
        designer()->ScissorAction(nullptr);
        std::vector<std::string> plays;
        for (std::size_t i = from; i < audio->calls().size(); ++i)
            if (audio->calls()[i].op == RecordingAudioBackend::Op::Play)
                plays.push_back(audio->calls()[i].path);
        ASSERT_EQ(plays.size(), 2u);
        EXPECT_EQ(plays[0].ends_with("Scissor.m4a"), c.scissorFirst);
        EXPECT_EQ(plays[1].ends_with("Scissor.m4a"), !c.scissorFirst);
    }
}

} // namespace
} // namespace designer_test
