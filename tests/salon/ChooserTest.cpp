// The nail salon's two choosers, one table of their differences: their items (tags, pictures,
// places, rotation), what a pick applies, a close without a pick, the items staying enabled
// while the chooser shrinks, the hide and the apply at the next frame, the touch shield, and
// what their set-up tells the platform; the girl's laugh at a pick.

#include "SalonFixture.hpp"
#include "common/GameState.hpp"
#include "patient/PatientRig.hpp"

#include "stagekit/core/MenuItem.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/services/MessageBridge.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace stagekit;

namespace salon_test {
namespace {

struct ChooserCase {
    const char* name;
    bool polish;
    int count;
    const char* pattern; // the items' pictures, "%d" from 1
    std::vector<Vec2> places;
    float rotation;
    Vec2 close;
    const char* sound; // at a pick and at the close
};
void PrintTo(const ChooserCase& c, std::ostream* os) {
    *os << c.name;
}

const ChooserCase kPolish{"polish",
                          true,
                          10,
                          "NailPolish_polishBrush%d.png",
                          {{384, 710},
                           {309, 575},
                           {459, 575},
                           {234, 445},
                           {384, 445},
                           {534, 445},
                           {159, 315},
                           {309, 315},
                           {459, 315},
                           {609, 315}},
                          -30,
                          {640, 810},
                          "nail polish pointer.m4a"};
const ChooserCase kTattoo{"tattoo",
                          false,
                          12,
                          "NailTatoo_thumb%d.png",
                          {{170, 700},
                           {300, 700},
                           {450, 700},
                           {600, 700},
                           {160, 500},
                           {300, 500},
                           {450, 500},
                           {590, 500},
                           {180, 300},
                           {300, 300},
                           {450, 300},
                           {610, 300}},
                          0,
                          {670, 810},
                          "Button.m4a"};

std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

bool showsPicture(const MenuItem* item, const std::string& file) {
    const auto* image = dynamic_cast<const MenuItemSprite*>(item);
    const auto* sprite = image ? dynamic_cast<const Sprite*>(image->getNormalImage()) : nullptr;
    return sprite && sprite->getTexture() &&
           sprite->getTexture() == TextureCache::getInstance()->textureForKey(file);
}

class Chooser : public OpenSalon, public ::testing::WithParamInterface<ChooserCase> {
protected:
    PickerPopup* open() {
        if (GetParam().polish) return openPolishChooser();
        return openTattooChooser();
    }
    int openFlag() const {
        return GetParam().polish ? salon->polishChooserOpen : salon->tattooChooserOpen;
    }
};

TEST_P(Chooser, ItemsCarryTheirTagsPicturesAndPlaces) {
    const ChooserCase& c = GetParam();
    PickerPopup* chooser = open();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getParent(), salon);
    EXPECT_EQ(chooser->getZOrder(), 10000);
    EXPECT_EQ(openFlag(), 1);
    ASSERT_EQ(chooser->itemCount(), c.count);
    EXPECT_EQ(Bandaid_Color_Tag, 1001);
    for (int n = 1; n <= c.count; ++n) {
        MenuItem* item = chooser->item(n);
        EXPECT_EQ(item->getTag(), 1000 + n) << n;
        EXPECT_TRUE(showsPicture(item, numbered(c.pattern, n))) << n;
        const Vec2 p = onScreen(item);
        const Vec2 want = at(c.places[n - 1].x, c.places[n - 1].y);
        EXPECT_NEAR(p.x, want.x, 0.01) << n;
        EXPECT_NEAR(p.y, want.y, 0.01) << n;
        EXPECT_FLOAT_EQ(item->getRotation(), c.rotation) << n;
        EXPECT_FLOAT_EQ(item->getScaleX(), sx) << n;
    }
    const Vec2 close = onScreen(chooser->closeButton());
    EXPECT_NEAR(close.x, at(c.close.x, c.close.y).x, 0.01);
    // Building the polish bottles logs each tag; the tattoos log none.
    EXPECT_EQ(countLogged("1010") > 0, c.polish);
}

TEST_P(Chooser, ATapOnEveryItemHitsThatItem) {
    const ChooserCase& c = GetParam();
    PickerPopup* chooser = open();
    ASSERT_NE(chooser, nullptr);
    // The items stay enabled while the chooser closes, and they only start shrinking after
    // 0.6 s: one frame per tap reaches them all before that.
    for (int n = 1; n <= c.count; ++n) {
        tapItem(chooser, n);
        EXPECT_EQ(Bandaid_Color_Tag, 1000 + n);
        EXPECT_TRUE(bandaidSelectionCheck) << "a pick reports at once";
    }
}

TEST_P(Chooser, ClosingWithoutAPickAppliesNothing) {
    const ChooserCase& c = GetParam();
    PickerPopup* chooser = open();
    ASSERT_NE(chooser, nullptr);
    const int soundsBefore = audio->playCount(c.sound);
    tap(onScreen(chooser->closeButton()));
    EXPECT_EQ(audio->playCount(c.sound), soundsBefore + 1);
    finishClose();
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(openFlag(), 0);
    EXPECT_LT(salon->getHeldBrush()->getPositionX(), -1000) << "no brush without a polish";
    EXPECT_EQ(salon->getStickerCount(), 0);
    EXPECT_EQ(audio->playCount("NAilPolish_wow time for nail paint.m4a"), 0);
    EXPECT_EQ(audio->playCount("great design i love it.m4a"), 0);
    EXPECT_FALSE(REMOVE_FLAG1);
}

TEST_P(Chooser, TheChooserHidesOneAndAThirdSecondsAfterThePickAndTheSalonAppliesNext) {
    PickerPopup* chooser = open();
    ASSERT_NE(chooser, nullptr);
    tapItem(chooser, 3);
    const double picked = elapsed() + dt; // the close's actions and timer start in this frame
    advance(static_cast<float>(picked + 1.28 - elapsed()));
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(openFlag(), 1);
    step();
    step();
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(openFlag(), 0);
    EXPECT_TRUE(bandaidSelectionCheck) << "the apply runs in the frame after the hide";
    step();
    EXPECT_FALSE(bandaidSelectionCheck) << "the salon took the pick";
    EXPECT_EQ(chooser->getParent(), salon) << "the hidden chooser stays";
}

TEST_P(Chooser, ItemsStayEnabledWhileClosingAndASecondTapIsANewPick) {
    const ChooserCase& c = GetParam();
    PickerPopup* chooser = open();
    ASSERT_NE(chooser, nullptr);
    tapItem(chooser, 2);
    for (int n = 1; n <= c.count; ++n) EXPECT_TRUE(chooser->item(n)->isEnabled()) << n;
    tapItem(chooser, 5); // it still stands there while it wobbles
    EXPECT_EQ(Bandaid_Color_Tag, 1005);
    EXPECT_EQ(audio->playCount(c.sound) >= 4, true) << "two picks, two closes";
    finishClose();
    if (c.polish) {
        EXPECT_EQ(salon->getStampColour(), (Color3B{39, 118, 193}));
    } else {
        ASSERT_EQ(salon->getStickerCount(), 1);
        EXPECT_EQ(salon->getChildByTag(NailPolish::kFirstStickerTag)->getTag(), 999999);
    }
}

TEST_P(Chooser, WhileShownNothingReachesTheSalon) {
    PickerPopup* chooser = open();
    ASSERT_NE(chooser, nullptr);
    const Vec2 otherTool =
        GetParam().polish ? centreOf(salon->getTattooTool()) : centreOf(salon->getPolishTool());
    // The board's top corner (clear of the items), the backdrop, and the other tool under it.
    for (Vec2 p : {at(230, 795), at(40, 40), otherTool}) tap(p);
    EXPECT_EQ(salon->polishChooserOpen + salon->tattooChooserOpen, 1);
    EXPECT_EQ(NailPolishSelectionView != nullptr, GetParam().polish);
    EXPECT_EQ(NailTatooSelectionView != nullptr, !GetParam().polish);
    EXPECT_FALSE(logged("Test -->"));
}

TEST_P(Chooser, ItsSetUpSwitchesThePromotionPopupOffAndTakesTheBridge) {
    const int before = javaCallCount("Mendora2.mainScreenFalse");
    PickerPopup* chooser = open();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(javaCallCount("Mendora2.mainScreenFalse"), before + 1);
    EXPECT_TRUE(chooser->isKeypadEnabled());
    EXPECT_EQ(MessageBridge::getInstance()->registrationCount(), 1u);
}

// What a chooser shows at a moment: every node of it with its visibility, place, scale, turn
// and opacity, and the chooser drawn alone into a window-size picture.
struct ChooserLook {
    std::string nodes;
    std::vector<std::uint8_t> pixels;
};

void describe(const Node* node, std::string& out) {
    char line[160];
    std::snprintf(line, sizeof line, "%d %.2f,%.2f %.4f,%.4f %.2f %d|", node->isVisible() ? 1 : 0,
                  node->getPositionX(), node->getPositionY(), node->getScaleX(), node->getScaleY(),
                  node->getRotation(), int(node->getOpacity()));
    out += line;
    for (const auto& child : node->getChildren()) describe(child.get(), out);
}

ChooserLook lookOf(Node* chooser) {
    ChooserLook look;
    describe(chooser, look.nodes);
    RenderTexture* picture = RenderTexture::create(320, 480);
    picture->beginWithClear(0, 0, 0, 0);
    chooser->visit();
    picture->end();
    look.pixels = picture->readStoredPixels();
    return look;
}

// The tool tapped again and again (each time the chooser closed without a pick, so the salon
// itself gains nothing): the salon keeps one chooser of this kind, its node count stays where
// the first opening took it, and every opening looks and moves as the first, moment by moment,
// through the growth, the close and the hide.
TEST_P(Chooser, OpenedAgainItLooksAndMovesAsTheFirstTimeAndNothingPilesUp) {
    const stagekit::Node* tool = GetParam().polish ? static_cast<Node*>(salon->getPolishTool())
                                                   : static_cast<Node*>(salon->getTattooTool());
    // Frames after the tool's tap, and after the close button's.
    const int opening[] = {1, 6, 12, 24, 40};
    const int closing[] = {1, 12, 30, 50, 77};
    std::vector<ChooserLook> first;
    std::size_t nodesAfterFirst = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("opening " + std::to_string(round + 1));
        std::vector<ChooserLook> looks;
        tap(centreOf(tool));
        PickerPopup* chooser = GetParam().polish
                                   ? static_cast<PickerPopup*>(NailPolishSelectionView)
                                   : static_cast<PickerPopup*>(NailTatooSelectionView);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(openFlag(), 1);
        EXPECT_EQ(Bandaid_Color_Tag, 1001);
        int at = 1;
        for (int f : opening) {
            frames(f - at);
            at = f;
            looks.push_back(lookOf(chooser));
        }
        tap(onScreen(chooser->closeButton()));
        at = 1;
        for (int f : closing) {
            frames(f - at);
            at = f;
            looks.push_back(lookOf(chooser));
        }
        finishClose();
        EXPECT_FALSE(chooser->isVisible());
        EXPECT_EQ(openFlag(), 0);
        int choosers = 0;
        for (const auto& child : salon->getChildren())
            if (dynamic_cast<PickerPopup*>(child.get())) ++choosers;
        EXPECT_EQ(choosers, 1);
        if (round == 0) {
            first = looks;
            nodesAfterFirst = Node::liveCount();
            continue;
        }
        EXPECT_EQ(Node::liveCount(), nodesAfterFirst);
        for (std::size_t m = 0; m < looks.size(); ++m) {
            SCOPED_TRACE("moment " + std::to_string(m + 1));
            EXPECT_EQ(looks[m].nodes, first[m].nodes);
            EXPECT_TRUE(looks[m].pixels == first[m].pixels) << "the chooser draws otherwise";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Both, Chooser, ::testing::Values(kPolish, kTattoo));

// What a pick applies: the brush and the stamp's colour for a polish, a sticker for a tattoo.
struct PolishCase {
    int bottle;
    Color3B colour;
};

class PolishPick : public OpenSalon, public ::testing::WithParamInterface<PolishCase> {};

TEST_P(PolishPick, TheBrushShowsThePolishAndTheStampTakesItsColour) {
    const PolishCase& c = GetParam();
    choosePolish(c.bottle);
    EXPECT_EQ(salon->getStampColour(), c.colour);
    EXPECT_EQ(salon->getPolishStamp()->getColor(), c.colour);
    Sprite* brush = salon->getHeldBrush();
    EXPECT_TRUE(brush->isVisible());
    EXPECT_EQ(brush->getTexture(), TextureCache::getInstance()->textureForKey(
                                       numbered("NailPolish_polishBrush%d.png", c.bottle)));
    const Vec2 middle = at(384, 512);
    EXPECT_NEAR(brush->getPositionX(), middle.x, 0.01);
    EXPECT_NEAR(brush->getPositionY(), middle.y, 0.01);
    EXPECT_NEAR(salon->getPolishStamp()->getPositionX(), middle.x - 38 * sx, 0.01);
    EXPECT_NEAR(salon->getPolishStamp()->getPositionY(), middle.y - 50 * sy, 0.01);
    EXPECT_TRUE(logged(std::to_string(1000 + c.bottle)));
    EXPECT_EQ(audio->playCount("NAilPolish_wow time for nail paint.m4a"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    TenPolishes, PolishPick,
    ::testing::Values(PolishCase{1, {192, 117, 51}}, PolishCase{2, {193, 62, 39}},
                      PolishCase{3, {201, 44, 97}}, PolishCase{4, {42, 42, 198}},
                      PolishCase{5, {39, 118, 193}}, PolishCase{6, {79, 192, 51}},
                      PolishCase{7, {197, 200, 39}}, PolishCase{8, {200, 39, 57}},
                      PolishCase{9, {117, 39, 193}}, PolishCase{10, {198, 75, 224}}));

class TattooPick : public OpenSalon, public ::testing::WithParamInterface<int> {};

TEST_P(TattooPick, ATattooBecomesAStickerInTheMiddleOfTheHand) {
    const int n = GetParam();
    chooseTattoo(n);
    ASSERT_EQ(salon->getStickerCount(), 1);
    auto* sticker = dynamic_cast<Sprite*>(salon->getChildByTag(NailPolish::kFirstStickerTag));
    ASSERT_NE(sticker, nullptr);
    EXPECT_EQ(sticker->getTexture(),
              TextureCache::getInstance()->textureForKey(numbered("NailTatoo_Big%d.png", n)));
    EXPECT_EQ(sticker->getZOrder(), 50);
    EXPECT_FLOAT_EQ(sticker->getScaleX(), 0.6f * sx);
    EXPECT_FLOAT_EQ(sticker->getScaleY(), 0.6f * sy);
    EXPECT_NEAR(sticker->getPositionX(), at(384, 512).x, 0.01);
    EXPECT_EQ(audio->playCount("tattoo applying.m4a"), 1);
    EXPECT_EQ(audio->playCount("great design i love it.m4a"), 1);
    chooseTattoo(1);
    EXPECT_EQ(salon->getStickerCount(), 2);
    EXPECT_NE(salon->getChildByTag(NailPolish::kFirstStickerTag + 1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(SomeTattoos, TattooPick, ::testing::Values(1, 7, 12));

// Both applies make the girl laugh and look neutral again a second later.
class PickLaugh : public OpenSalon, public ::testing::WithParamInterface<bool> {
protected:
    bool lipsAre(int k) const {
        return salon->patientRig()->part(PatientPart::Lips)->getTexture() ==
               TextureCache::getInstance()->textureForKey("char" +
                                                          std::to_string(Character_Selection) +
                                                          "_lips_" + std::to_string(k) + ".png");
    }
};

TEST_P(PickLaugh, TheGirlLaughsForASecond) {
    constexpr int kLaughing = 17; // the laugh's last frame
    constexpr int kNeutral = 14;
    ASSERT_TRUE(lipsAre(kNeutral));
    // The apply runs in the frame after the hide, 1.3 s after the pick; finishClose ends
    // a tenth of a second later.
    if (GetParam())
        choosePolish(3);
    else
        chooseTattoo(3);
    EXPECT_FALSE(lipsAre(kNeutral)) << "the laugh's lips are on their way";
    advance(0.8f);
    EXPECT_TRUE(lipsAre(kLaughing)) << "still laughing 0.9 s after the apply";
    advance(0.2f);
    EXPECT_TRUE(lipsAre(kNeutral)) << "neutral a second after the apply";
}

// A tattoo's apply in its order: the clear button is armed again and the girl has begun to
// laugh before "tattoo applying.m4a" plays; the voice after it.
TEST_F(OpenSalon, TheTattooSoundComesOnceTheClearButtonIsArmedAndTheGirlLaughs) {
    REMOVE_FLAG1 = true; // as a clear leaves it
    struct Moment {
        bool armed, laughing;
    };
    std::vector<Moment> applying;
    std::vector<std::string> sounds;
    audio->setHook([&](const RecordingAudioBackend::Call& c) {
        if (c.op != RecordingAudioBackend::Op::Play) return;
        const std::string name = c.path.substr(c.path.rfind('/') + 1);
        sounds.push_back(name);
        if (name == "tattoo applying.m4a")
            applying.push_back(
                {!REMOVE_FLAG1,
                 salon->patientRig()->part(PatientPart::Lips)->numberOfRunningActions() > 0});
    });
    NailTatooSelection* chooser = openTattooChooser();
    ASSERT_NE(chooser, nullptr);
    tapItem(chooser, 3);
    sounds.clear();
    finishClose();
    audio->setHook({});
    ASSERT_EQ(applying.size(), 1u);
    EXPECT_TRUE(applying[0].armed) << "the clear button is armed first";
    EXPECT_TRUE(applying[0].laughing) << "and the girl laughs";
    EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "tattoo applying.m4a") + 1,
              std::find(sounds.begin(), sounds.end(), "great design i love it.m4a"))
        << "the voice right after";
}

INSTANTIATE_TEST_SUITE_P(Both, PickLaugh, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "polish" : "tattoo";
                         });

} // namespace
} // namespace salon_test
