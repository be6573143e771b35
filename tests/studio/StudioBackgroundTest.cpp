// The studio's background: the salon's saved snapshot, read afresh on every visit, or the
// default drawing board when there is no readable snapshot; and the studio's exits by the
// back key and the platform's "ChangeLabelSelector" message.

#include "StudioFixture.hpp"
#include "kit/NUVSound.hpp"
#include "shell/Lvel_screen.hpp"

#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/services/MessageBridge.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

using namespace stagekit;

namespace studio_test {
namespace {

// A spot of the window that only the background covers: top left, above the panels and away
// from the home button and the stickers' resting place.
constexpr int kProbeX = 60;
constexpr int kProbeY = 420;
constexpr Color3B kSaved{20, 180, 60};

constexpr const char* kChangeLabel =
    R"({"calling_method_name": "ChangeLabelSelector", "calling_method_params": {}})";

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct BackgroundCase {
    const char* name;
    std::function<void(StudioFixture&)> prepare;
    bool showsSnapshot;
    // The one log line a bad file gets (the start of it), or nothing.
    const char* said = "";
};
void PrintTo(const BackgroundCase& c, std::ostream* os) {
    *os << c.name;
}

class StudioBackground : public StudioFixture {
public:
    void save(Color3B colour) { saveSnapshot(colour); }
    // The pixel under the probe after a frame.
    Color4B probe() const { return framePixel(kProbeX, kProbeY); }
    bool showsDefault(Design* studio) const {
        return studio->background()->getTexture() ==
               TextureCache::getInstance()->textureForKey("Background_Drawing.png");
    }
    static bool same(Color4B a, Color3B b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
};

class BackgroundFileTest : public StudioBackground,
                           public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundFileTest, ShowsTheSnapshotOnlyWhenItIsAPicture) {
    GetParam().prepare(*this);
    Design* studio = openStudio();
    ASSERT_NE(studio, nullptr);
    Sprite* bg = studio->background();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getPosition(), (Vec2{160, 240}));
    EXPECT_EQ(bg->getScaleX(), 1.0f);
    EXPECT_EQ(bg->getScaleY(), 1.0f);
    EXPECT_EQ(bg->getContentSize(), (Size{320, 480})) << "both are window-sized";
    EXPECT_EQ(showsDefault(studio), !GetParam().showsSnapshot);
    EXPECT_EQ(same(probe(), kSaved), GetParam().showsSnapshot);
    // A bad file says so in one line that names it, also when the studio is visited again.
    openStudio();
    const std::string path = Design::savedPicturePath();
    EXPECT_EQ(countLogged(path), *GetParam().said ? 1 : 0);
    if (*GetParam().said) {
        EXPECT_TRUE(logged(GetParam().said + (" " + path)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BackgroundFileTest,
    ::testing::Values(
        BackgroundCase{"missing", [](StudioFixture&) {}, false},
        BackgroundCase{"valid",
                       [](StudioFixture& f) { static_cast<StudioBackground&>(f).save(kSaved); },
                       true},
        BackgroundCase{"empty", [](StudioFixture&) { writeBytes(Design::savedPicturePath(), ""); },
                       false, "cannot decode picture"},
        BackgroundCase{
            "garbage",
            [](StudioFixture&) { writeBytes(Design::savedPicturePath(), "not a picture at all"); },
            false, "cannot decode picture"},
        BackgroundCase{"cutShort",
                       [](StudioFixture& f) {
                           static_cast<StudioBackground&>(f).save(kSaved);
                           std::filesystem::resize_file(Design::savedPicturePath(), 60);
                       },
                       false, "cannot decode picture"},
        BackgroundCase{
            "directory",
            [](StudioFixture&) { std::filesystem::create_directory(Design::savedPicturePath()); },
            false, "saved picture"},
        BackgroundCase{
            "pipe",
            [](StudioFixture&) { ASSERT_EQ(mkfifo(Design::savedPicturePath().c_str(), 0600), 0); },
            false, "saved picture"},
        BackgroundCase{"linkToDevZero",
                       [](StudioFixture&) {
                           std::filesystem::create_symlink("/dev/zero", Design::savedPicturePath());
                       },
                       false, "saved picture"}),
    [](const ::testing::TestParamInfo<BackgroundCase>& info) { return info.param.name; });

TEST_F(StudioBackground, EveryVisitShowsThePictureSavedLast) {
    constexpr Color3B first{200, 30, 30};
    constexpr Color3B second{30, 30, 200};
    save(first);
    openStudio();
    EXPECT_TRUE(same(probe(), first));

    save(second);
    Design* again = openStudio();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(same(probe(), second)) << "the cache must not serve the first snapshot";

    std::filesystem::remove(Design::savedPicturePath());
    Design* third = openStudio();
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(showsDefault(third));
}

TEST_F(StudioBackground, SetUpAsksForTheAdAndSwitchesThePromotionOff) {
    openStudio();
    EXPECT_EQ(javaCalls, (std::vector<std::string>{"StagekitActivity.showInterstitialAd",
                                                   "Mendora2.mainScreenFalse"}));
}

TEST_F(StudioBackground, BackKeyStopsEverySoundAndOpensTheCharacterChoice) {
    Design* studio = openStudio();
    ASSERT_NE(studio, nullptr);
    NUVSound::playEffect("S_Scissor.m4a", true);
    backKey();
    // Every effect is stopped before the character choice is made (it speaks its prompt).
    const auto& calls = audio->calls();
    const auto stopAll = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
        return c.op == RecordingAudioBackend::Op::StopAll;
    });
    ASSERT_NE(stopAll, calls.end());
    EXPECT_TRUE(std::none_of(stopAll, calls.end(),
                             [](const auto& c) { return c.path.ends_with("S_Scissor.m4a"); }));
    EXPECT_EQ(audio->playCount("Choose Your character.m4a"), 1);
    step();
    EXPECT_NE(runningLayer<Lvel_screen>(), nullptr);
}

TEST_F(StudioBackground, BridgeMessageOpensTheCharacterChoiceAndTheRegistrationIsTheStudios) {
    // An earlier registration of the group (a chooser left behind) is replaced.
    Node* stale = Node::create();
    MessageBridge::getInstance()->registerHandler(
        "HelloWorldSelectors", "ChangeLabelSelector", stale,
        [](Node*, const Value&) { ADD_FAILURE() << "the stale handler ran"; });
    openStudio();
    EXPECT_EQ(MessageBridge::getInstance()->registrationCount(), 1u);
    MessageBridge::getInstance()->receive(kChangeLabel);
    frames(3);
    EXPECT_NE(runningLayer<Lvel_screen>(), nullptr);
}

} // namespace
} // namespace studio_test
