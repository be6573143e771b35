// The nail salon's frame: the set-up's timeline (the tools sliding in with their bounce), the
// draw order, the clear button and its flag, the back key with a chooser open, closing and
// closed, the bridge before and after a chooser, and the menu button.

#include "SalonFixture.hpp"
#include "shell/Lvel_screen.hpp"

#include "stagekit/core/Menu.hpp"
#include "stagekit/services/MessageBridge.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace stagekit;

namespace salon_test {
namespace {

constexpr const char* kChangeLabel =
    R"({"calling_method_name": "ChangeLabelSelector", "calling_method_params": {}})";

class SalonSetUp : public SalonFixture {
protected:
    void until(double from, double t) {
        const int target = static_cast<int>(std::lround((from + t) * 60));
        while (std::lround(elapsed() * 60) < target) step();
    }
};

// Moments after the salon's first frame and the tools' places then.
struct Moment {
    double t;
    const char* what;
    std::function<float(NailPolish*)> read;
    float want;
};

float polishY(NailPolish* n) {
    return n->getPolishTool()->getPositionY();
}
float tattooY(NailPolish* n) {
    return n->getTattooTool()->getPositionY();
}

TEST_F(SalonSetUp, TheToolsSlideInAndBounceToAStop) {
    const float polishStart = -500 * sy, polishEnd = 25 * sy;
    const float tattooStart = -500 * sy, tattooEnd = 80 * sy;
    static const Moment kTimeline[] = {
        {0.1, "polish tool still waits", polishY, polishStart},
        {0.2, "tattoo tool still waits", tattooY, tattooStart},
        // Half-way through its move the bounce-out curve stands at 0.765625 of the way
        // (a linear move would stand at half).
        {0.45, "tattoo tool well past half way", tattooY,
         tattooStart + (tattooEnd - tattooStart) * 0.765625f},
        {0.6, "polish tool on the plate", polishY, polishEnd},
        {0.7, "tattoo tool on the plate", tattooY, tattooEnd},
    };
    NailPolish* salon = openSalon();
    ASSERT_NE(salon, nullptr);
    const double opened = elapsed();
    EXPECT_FLOAT_EQ(salon->getPolishTool()->getPositionX(), 241 * sx);
    EXPECT_FLOAT_EQ(salon->getTattooTool()->getPositionX(), 521 * sx);
    EXPECT_EQ(salon->getPolishTool()->getAnchorPoint(), (Vec2{0.5f, 0.2f}));
    for (const Moment& m : kTimeline) {
        until(opened, m.t);
        EXPECT_NEAR(m.read(salon), m.want, 0.01) << m.t << " s: " << m.what;
    }
}

TEST_F(SalonSetUp, TheDrawOrderPutsTheGirlInTheMirrorAndTheHandBeforeIt) {
    NailPolish* salon = openSalon();
    ASSERT_NE(salon, nullptr);
    PatientRig* rig = salon->patientRig();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(salon->getMirror()->getZOrder(), 12);
    EXPECT_EQ(rig->bodyLayer()->getZOrder(), 13);
    EXPECT_EQ(rig->faceLayer()->getZOrder(), 13);
    EXPECT_EQ(salon->getMirrorFrame()->getZOrder(), 14);
    EXPECT_EQ(salon->getPaintCanvas()->getZOrder(), 15);
    EXPECT_EQ(salon->getPolishStamp()->getZOrder(), -1);
    EXPECT_EQ(salon->getHeldBrush()->getZOrder(), 9998);
    EXPECT_EQ(salon->getPaintButton()->getParent()->getZOrder(), 5005);
    EXPECT_EQ(salon->getNailTouchArea(1)->getZOrder(), 500);
    EXPECT_FALSE(salon->getNailTouchArea(1)->isVisible());
    EXPECT_EQ(rig->settings().layout, PatientLayout::Mirror);
    EXPECT_EQ(javaCallCount("Mendora2.mainScreenFalse"), 1);
}

// The set-up's order: the girl's two layers, then the hand layer with the hand and its copy,
// and only then the girl herself in her layers.
TEST_F(SalonSetUp, TheHandLayerIsMadeBeforeTheGirlIsSetUp) {
    NailPolish* salon = openSalon();
    ASSERT_NE(salon, nullptr);
    PatientRig* rig = salon->patientRig();
    Node* hand = salon->getHandLayer();
    ASSERT_NE(hand, nullptr);
    ASSERT_GE(hand->getChildren().size(), 2u);
    EXPECT_LT(rig->bodyLayer()->getOrderOfArrival(), rig->faceLayer()->getOrderOfArrival());
    EXPECT_LT(rig->faceLayer()->getOrderOfArrival(), hand->getOrderOfArrival());
    // The hand and its copy come first in the layer (the nails are added later).
    std::uint64_t handMade = 0;
    for (const auto& part : hand->getChildren())
        if (part->getZOrder() == 0 || part->getZOrder() == 10)
            handMade = std::max(handMade, part->getOrderOfArrival());
    ASSERT_GT(handMade, 0u);
    // Each part, in her layers or in the still layers inside them.
    for (std::size_t p = 0; p < kPatientPartCount; ++p) {
        const Node* part = rig->part(static_cast<PatientPart>(p));
        ASSERT_NE(part, nullptr);
        EXPECT_GT(part->getOrderOfArrival(), handMade) << "part " << p << " before the hand";
    }
}

TEST_F(SalonSetUp, TheGirlPicksAnExpressionEverySevenSeconds) {
    NailPolish* salon = openSalon();
    ASSERT_NE(salon, nullptr);
    scriptRandom({3, 5});
    clearLog();
    advance(6.9f);
    EXPECT_FALSE(logged("4"));
    advance(0.2f);
    EXPECT_TRUE(logged("4")) << "the cycle logs the expression's number";
}

class Salon : public OpenSalon {
protected:
    // The clear button fires at touch-began; the new salon replaces this one at the next
    // frame, so the finger lifts before any frame runs.
    void pressClear() { touchDown(onScreen(salon->getClearButton())); }
    void tapClear() {
        const Vec2 p = onScreen(salon->getClearButton());
        touchDown(p);
        touchUp(p);
    }
    // True while the salon holds the node among its children (compares pointers only).
    bool holds(const Node* node) const {
        for (const auto& child : salon->getChildren())
            if (child.get() == node) return true;
        return false;
    }
    // Runs frames until the scene switch (replacements happen at the next frame).
    template <class T>
    T* switchedTo() {
        step();
        step();
        return runningLayer<T>();
    }
};

TEST_F(Salon, TheClearButtonRestartsTheSalonOnceUntilSomethingIsApplied) {
    // A fresh process: the first clear works even on an untouched hand.
    pressClear();
    EXPECT_TRUE(REMOVE_FLAG1);
    EXPECT_TRUE(logged("FLAG VALUE : 0"));
    EXPECT_TRUE(logged("FLAG VALUE : 1"));
    EXPECT_EQ(audio->playCount("Button.m4a"), 1);
    EXPECT_FALSE(salon->getClearMenu()->isEnabled());
    touchUp(onScreen(salon->getClearButton()));
    NailPolish* restarted = switchedTo<NailPolish>();
    ASSERT_NE(restarted, nullptr);
    ASSERT_NE(restarted, salon);
    // The tools stand in place at once; the flag that asked for it is used up.
    EXPECT_FLOAT_EQ(restarted->getPolishTool()->getPositionY(), 25 * sy);
    EXPECT_FLOAT_EQ(restarted->getTattooTool()->getPositionY(), 80 * sy);
    EXPECT_FALSE(NailPolish_Clean);
    salon = restarted;

    clearLog();
    tapClear();
    EXPECT_TRUE(logged("FLAG VALUE : 1"));
    EXPECT_EQ(countLogged("FLAG VALUE"), 1) << "disarmed: nothing but the log line";
    EXPECT_EQ(switchedTo<NailPolish>(), salon);

    // A polish applied arms it again.
    choosePolish(3);
    EXPECT_FALSE(REMOVE_FLAG1);
    tapClear();
    NailPolish* third = switchedTo<NailPolish>();
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, salon);
    EXPECT_FLOAT_EQ(third->getHeldBrush()->getPositionX(), -1000000) << "the paint is gone";
}

TEST_F(Salon, LeavingAndComingBackKeepsTheClearButtonDisarmed) {
    REMOVE_FLAG1 = true;
    salon->method_one(nullptr);
    ASSERT_NE(switchedTo<Lvel_screen>(), nullptr);
    runScene(NailPolish::scene());
    salon = switchedTo<NailPolish>();
    ASSERT_NE(salon, nullptr);
    advance(0.8f);
    tapClear();
    EXPECT_EQ(switchedTo<NailPolish>(), salon);
    chooseTattoo(2);
    EXPECT_FALSE(REMOVE_FLAG1) << "a tattoo arms it as well";
}

// The back key in each state of a chooser, and what the salon does then.
struct BackCase {
    const char* name;
    bool polish;
    // Before the back key: 0 open, 1 closing after a pick, 2 closed and hidden.
    int stage;
    bool salonStays;
};
void PrintTo(const BackCase& c, std::ostream* os) {
    *os << c.name;
}

class BackKey : public Salon, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, RemovesAnOpenChooserAndOtherwiseLeaves) {
    const BackCase& c = GetParam();
    PickerPopup* chooser = c.polish ? static_cast<PickerPopup*>(openPolishChooser())
                                    : static_cast<PickerPopup*>(openTattooChooser());
    ASSERT_NE(chooser, nullptr);
    if (c.stage >= 1) tapItem(chooser, 4);
    if (c.stage == 1) advance(0.5f);
    if (c.stage == 2) finishClose();
    const int stickers = salon->getStickerCount();
    backKey();
    if (c.salonStays) {
        EXPECT_FALSE(holds(chooser)) << "removed";
        EXPECT_EQ(salon->polishChooserOpen + salon->tattooChooserOpen, 0);
        EXPECT_FALSE(bandaidSelectionCheck) << "the pick that had no hide is dropped";
        EXPECT_EQ(switchedTo<NailPolish>(), salon);
        advance(1.5f);
        EXPECT_EQ(salon->getStickerCount(), stickers) << "nothing applied later";
        EXPECT_FALSE(logged("Tested OK"));
        // The next press leaves.
        backKey();
    }
    EXPECT_NE(switchedTo<Lvel_screen>(), nullptr);
    EXPECT_TRUE(logged("Tested OK"));
}

INSTANTIATE_TEST_SUITE_P(Stages, BackKey,
                         ::testing::Values(BackCase{"polishOpen", true, 0, true},
                                           BackCase{"tattooOpen", false, 0, true},
                                           BackCase{"polishClosing", true, 1, true},
                                           BackCase{"tattooClosing", false, 1, true},
                                           BackCase{"polishClosed", true, 2, false},
                                           BackCase{"tattooClosed", false, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Salon, AStaleReportNeverTurnsIntoATattoo) {
    // A pick, then the back key removing the chooser while it shrinks.
    tapItem(openTattooChooser(), 6);
    advance(0.3f);
    backKey();
    // A report left by a treatment scene's picker, for good measure.
    bandaidSelectionCheck = true;
    // The next chooser, closed without a pick, applies nothing.
    NailTatooSelection* next = openTattooChooser();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(bandaidSelectionCheck) << "cleared when the chooser was made";
    tap(onScreen(next->closeButton()));
    finishClose();
    EXPECT_EQ(salon->getStickerCount(), 0);
    // And the polish tool's per-frame apply finds nothing waiting either.
    bandaidSelectionCheck = true;
    NailPolishSelection* polish = openPolishChooser();
    ASSERT_NE(polish, nullptr);
    EXPECT_LT(salon->getHeldBrush()->getPositionX(), -1000);
    tap(onScreen(polish->closeButton()));
    finishClose();
    EXPECT_LT(salon->getHeldBrush()->getPositionX(), -1000);
}

// The bridge's message leads to the character choice from the salon, with a chooser open or
// hidden (its own registration), and after the back key removed one (the salon's again).
struct BridgeCase {
    const char* name;
    std::function<void(Salon&)> before;
};
void PrintTo(const BridgeCase& c, std::ostream* os) {
    *os << c.name;
}

class Bridge : public Salon, public ::testing::WithParamInterface<BridgeCase> {
public:
    void openPolish() { openPolishChooser(); }
    void closeTattooWithoutPick() {
        NailTatooSelection* chooser = openTattooChooser();
        tap(onScreen(chooser->closeButton()));
        finishClose();
    }
    void removeByBackKey() {
        openTattooChooser();
        backKey();
        step();
    }
};

TEST_P(Bridge, TheMessageLeadsToTheCharacterChoice) {
    GetParam().before(*this);
    step();
    MessageBridge::getInstance()->receive(kChangeLabel);
    EXPECT_NE(switchedTo<Lvel_screen>(), nullptr);
    EXPECT_TRUE(logged("Tested OK"));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, Bridge,
    ::testing::Values(
        BridgeCase{"salon", [](Salon&) {}},
        BridgeCase{"chooserOpen", [](Salon& t) { static_cast<Bridge&>(t).openPolish(); }},
        BridgeCase{"chooserHidden",
                   [](Salon& t) { static_cast<Bridge&>(t).closeTattooWithoutPick(); }},
        BridgeCase{"afterBackKey", [](Salon& t) { static_cast<Bridge&>(t).removeByBackKey(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Salon, TheMenuButtonSilencesEverythingAndLeaves) {
    tap(onScreen(salon->getPolishTool()) + Vec2{0, 40});
    advance(0.3f);
    backKey(); // the chooser goes; its voice is still playing
    const std::size_t before = audio->calls().size();
    tap(at(100, 900));
    // Every effect stops, then the button's own sound plays (the character choice's prompt
    // follows as that scene is made).
    bool stoppedFirst = false;
    std::string firstPlay;
    for (std::size_t i = before; i < audio->calls().size() && firstPlay.empty(); ++i) {
        const auto& call = audio->calls()[i];
        if (call.op == RecordingAudioBackend::Op::StopAll) stoppedFirst = true;
        if (call.op == RecordingAudioBackend::Op::Play) firstPlay = call.path;
    }
    EXPECT_NE(firstPlay.find("other button.mp3"), std::string::npos) << firstPlay;
    EXPECT_TRUE(stoppedFirst);
    EXPECT_FALSE(salon->isTouchEnabled());
    EXPECT_FALSE(salon->isKeypadEnabled());
    EXPECT_NE(switchedTo<Lvel_screen>(), nullptr);
}

} // namespace
} // namespace salon_test
