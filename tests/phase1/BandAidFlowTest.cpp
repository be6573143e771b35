// The band-aid on the cut and the picker's exchange in the first treatment scene: the drop on
// the cut opens the picker; its report is taken once by the per-frame poll; the band-aid takes
// the chosen print, the clock ticks once round, the band-aid goes off into the dish and the
// cut is clean, and the scene is free again with the scissors lit. Also the close without a
// choice, the back key with the picker open, and a stale report left from an earlier picker.

#include "ToolFixture.hpp"

#include "common/PickerReport.hpp"
#include "treatment/BandAidGlobalView.hpp"

#include "stagekit/core/MenuItem.hpp"
#include "stagekit/render/Texture2D.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"

using namespace stagekit;

namespace phase1_test {
namespace {

class BandAidFlowTest : public ToolFixture {
protected:
    // Page 3 (the earlier pages done), the band-aid picked and dropped on the cut.
    void dropOnCut() {
        showPage(3);
        pick(Tool::Bandage);
        EXPECT_GE(audio->playCount("bandageVocal.m4a"), 1);
        rub(board().smallCut->getPosition(), 1);
        touchUp(board().smallCut->getPosition());
        step();
        ASSERT_NE(phase->BandagesView, nullptr);
        advance(0.3f); // the band-aids have grown
    }
    bool shows(const Sprite* sprite, const std::string& file) {
        return sprite->getTexture() == TextureCache::getInstance()->addImage(file);
    }
    // Taps a picker item (it fires on release).
    void tapItem(const MenuItem* item) { tap(item->getParent()->getPosition()); }
};

TEST_F(BandAidFlowTest, TheDropOpensThePickerAndTheChosenPrintGoesOnTheCut) {
    dropOnCut();
    EXPECT_EQ(phase->popupOpen, 1);
    EXPECT_TRUE(board().cutBandAid->isVisible());
    EXPECT_TRUE(tools().bandAidApplied);
    EXPECT_TRUE(frozen());
    clearLog();
    tapItem(phase->BandagesView->item(7));
    EXPECT_TRUE(logged("Test --> 1007"));
    // The picker hides 1.3 s after the tap; the poll takes the report in the next frame (T).
    advance(1.25f);
    EXPECT_EQ(phase->popupOpen, 1);
    for (int i = 0; i < 10 && phase->popupOpen; ++i) step();
    EXPECT_EQ(phase->popupOpen, 0);
    EXPECT_EQ(countLogged("1007"), 2) << "the tap's line and the poll's, once";
    EXPECT_FALSE(bandaidSelectionCheck);
    EXPECT_TRUE(shows(board().cutBandAid, "Bandages7_Thumb.png"));

    // The timeline from T: the clock from 0.5 s, its ticking until the hand's turn ends at
    // 2.7 s, the band-aid off at 3.1 s, the scene free at 5.6 s with the scissors lit.
    struct Moment {
        float at;
        bool clockShown, ticking, onCut, free;
    };
    const Moment moments[] = {
        {0.4f, false, false, true, false},  {1.0f, true, true, true, false},
        {2.6f, true, true, true, false},    {2.9f, true, false, true, false},
        {3.3f, false, false, false, false}, {5.5f, false, false, false, false},
        {5.7f, false, false, false, true},
    };
    float t = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        advance(m.at - t);
        t = m.at;
        EXPECT_EQ(board().clockFace->isVisible() && board().clockFace->getScale() > 0.01f,
                  m.clockShown);
        const int clock = audioIndex(RecordingAudioBackend::Op::Play, "clock.m4a");
        const bool ticking = clock >= 0 && audio->playing().contains(
                                               audio->calls()[static_cast<std::size_t>(clock)].id);
        EXPECT_EQ(ticking, m.ticking);
        EXPECT_EQ(phase->bandAid.bandageStage[0] == 9, !m.onCut);
        EXPECT_EQ(!frozen(), m.free);
    }
    EXPECT_TRUE(shows(board().smallCut, "Clean.png"));
    EXPECT_EQ(phase->tray.at(Tool::Scissors).button.item->getOpacity(), 255);
    // From now on the band-aid's button does nothing.
    const std::size_t calls = audio->calls().size();
    pick(Tool::Bandage);
    EXPECT_FALSE(tools().bandAidHeld);
    EXPECT_EQ(audio->calls().size(), calls);
}

// As the band-aid comes off, the girl's sad face (and its "no") comes first of all: the
// band-aid has not yet been lifted towards the dish and the cut is not yet clean. The clock
// shows as it was left (this scene waits once; nothing scales its pieces again at the show).
TEST_F(BandAidFlowTest, TheSadFaceComesFirstAsTheBandAidComesOffAndTheClockShowsAsItIs) {
    dropOnCut();
    struct Moment {
        bool clean;
        int bandAidZ;
        int stage;
    };
    std::vector<Moment> sad;
    audio->setHook([&](const RecordingAudioBackend::Call& c) {
        if (c.op == RecordingAudioBackend::Op::Play && c.path.ends_with("/no.m4a"))
            sad.push_back({shows(board().smallCut, "Clean.png"), board().cutBandAid->getZOrder(),
                           phase->bandAid.bandageStage[0]});
    });
    // The clock's face as an earlier use would have left it, were there one.
    const float faceScale = 0.8f * canvas::s;
    board().clockFace->setScale(faceScale);
    tapItem(phase->BandagesView->item(3));
    advance(1.25f);
    for (int i = 0; i < 10 && phase->popupOpen; ++i) step();
    ASSERT_EQ(phase->popupOpen, 0) << "the report is taken (T)";
    advance(0.6f);
    EXPECT_TRUE(board().clockFace->isVisible());
    EXPECT_FLOAT_EQ(board().clockFace->getScaleX(), faceScale) << "shown as it was";
    EXPECT_TRUE(sad.empty());
    advance(2.6f);
    ASSERT_EQ(sad.size(), 1u) << "one sad face, as the band-aid comes off";
    EXPECT_FALSE(sad[0].clean);
    EXPECT_NE(sad[0].bandAidZ, 500);
    EXPECT_NE(sad[0].stage, BandAidExchange::kTreated);
    EXPECT_TRUE(shows(board().smallCut, "Clean.png"));
    EXPECT_EQ(board().cutBandAid->getZOrder(), 500);
    audio->setHook({});
}

TEST_F(BandAidFlowTest, ClosedWithoutAChoiceTheFirstPrintGoesOn) {
    dropOnCut();
    tapItem(phase->BandagesView->closeButton());
    advance(1.4f);
    EXPECT_EQ(phase->popupOpen, 0);
    EXPECT_TRUE(shows(board().cutBandAid, "Bandages1_Thumb.png"));
}

TEST_F(BandAidFlowTest, TheBackKeyClosesAnOpenPickerAndASecondPressLeaves) {
    dropOnCut();
    clearLog();
    backKey();
    step();
    EXPECT_EQ(phase->popupOpen, 0);
    EXPECT_FALSE(logged("in keybackclicked")) << "the scene stays";
    advance(1.4f);
    EXPECT_TRUE(shows(board().cutBandAid, "Bandages1_Thumb.png"));
    backKey();
    step();
    EXPECT_TRUE(logged("in keybackclicked"));
}

TEST_F(BandAidFlowTest, AStaleReportIsNotTakenByTheNewPicker) {
    // A report left waiting by a picker that closed while its scene was being left.
    bandaidSelectionCheck = true;
    Bandaid_Color_Tag = 1004;
    dropOnCut();
    advance(0.5f);
    EXPECT_EQ(phase->popupOpen, 1) << "the picker is still open, waiting for a choice";
    EXPECT_EQ(phase->bandAid.bandageStage[0], 1);
    EXPECT_TRUE(phase->BandagesView->isVisible());
}

} // namespace
} // namespace phase1_test
