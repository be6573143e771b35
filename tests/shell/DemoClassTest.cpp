// The platform gateway: the banner squeeze, the natives' work on the main thread, and the Java
// calls the game attempts.

#include "TitleFixture.hpp"

#include "stagekit/core/AtomicFile.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/services/UserDefault.hpp"

#include <gtest/gtest.h>

#include <thread>

using namespace stagekit;

namespace title_test {
namespace {

// Each test gets a fresh running scene, and the natives under test squeeze that scene. The hook
// set here counts file replacements, so a test can tell a stored value from one that was only
// changed in memory.
class DemoClassTest : public TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        AtomicFile::setBeforeRenameHook([this] { ++flushes; });
        scene = Scene::create();
        runScene(scene);
        // One frame makes the new scene the running one before a test calls a native.
        step();
    }
    void TearDown() override {
        // The hook captures this fixture, so it must be cleared before the fixture is destroyed.
        AtomicFile::setBeforeRenameHook({});
        TitleFixture::TearDown();
    }
    // The design-space height of a point of the scene after its transform.
    float worldY(float y) const { return scene->convertToWorldSpace({160, y}).y; }

    Scene* scene = nullptr; // held by the director
    int flushes = 0;
};

TEST_F(DemoClassTest, BannerOfNinetyPercentSqueezesTowardsTheTopAndIsStoredOnce) {
    UserDefault::getInstance()->setBoolForKey("Ad_Gravity_Bottom", true);
    demoClass::ScaleMyView("90");
    EXPECT_EQ(scene->getScaleY(), 1.0f) << "the native's work waits for the main thread";
    step();
    // One less than the percentage in the string, while the stored ratio keeps the full value:
    // "90" gives 89 here and 0.9 below.
    EXPECT_FLOAT_EQ(ScalePixels, 89);
    EXPECT_TRUE(logged("90 View Scale"));
    EXPECT_EQ(flushes, 1);
    EXPECT_FLOAT_EQ(UserDefault::getInstance()->getFloatForKey("Scale_Ratio"), 0.9f);
    // A quarter of a second in, the squeeze is still between 1 and 0.9; by 0.55 s it has ended.
    advance(0.25f);
    EXPECT_GT(scene->getScaleY(), 0.9f);
    EXPECT_LT(scene->getScaleY(), 1.0f);
    advance(0.3f);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.9f);
    EXPECT_FLOAT_EQ(scene->getScaleX(), 1.0f);
    EXPECT_NEAR(worldY(480), 480, 1e-3) << "the top edge stays";
    // The squeezed scene is 0.9 * 480 = 432 points high; with its top held at 480, its bottom
    // stands at 480 - 432 = 48.
    EXPECT_NEAR(worldY(0), 48, 1e-3) << "the bottom tenth is left for the banner";

    clearLog();
    demoClass::ScaleMyView("90");
    step();
    EXPECT_EQ(flushes, 1) << "the same squeeze again writes nothing";
    // No action is started either, since the scene already has the wanted scale; only the log line
    // comes again.
    EXPECT_EQ(scene->numberOfRunningActions(), 0u);
    EXPECT_TRUE(logged("90 View Scale"));
}

TEST_F(DemoClassTest, BannerAtTheTopSqueezesTowardsTheBottom) {
    UserDefault::getInstance()->setBoolForKey("Ad_Gravity_Bottom", false);
    demoClass::ScaleMyView("80");
    // No separate step is needed: these frames both run the queued work and finish the squeeze.
    advance(0.6f);
    EXPECT_TRUE(logged("Scale :e 79.000000"));
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.8f);
    EXPECT_NEAR(worldY(0), 0, 1e-3);
    // With the bottom edge held at 0, the top comes down to 0.8 * 480 = 384.
    EXPECT_NEAR(worldY(480), 384, 1e-3);
    EXPECT_FLOAT_EQ(UserDefault::getInstance()->getFloatForKey("Scale_Ratio"), 0.8f);
}

struct BannerCase {
    const char* name;
    const char* text;
    float scale; // the squeeze; 1 = the scene keeps its size
    bool accepted;
};

class BannerStringTest : public DemoClassTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerStringTest, ReadsTheLeadingDecimalIntegerAndRefusesNoneOrZeroOrLess) {
    const BannerCase& c = GetParam();
    demoClass::ScaleMyView(c.text);
    advance(0.6f);
    EXPECT_FLOAT_EQ(scene->getScaleY(), c.scale);
    EXPECT_FLOAT_EQ(scene->getScaleX(), 1.0f);
    // Exactly one of the two messages must appear, so each string is either taken or refused, and
    // the log says which.
    EXPECT_EQ(logged("View Scale"), c.accepted);
    EXPECT_EQ(logged("gives no banner height above 0"), !c.accepted);
    if (!c.accepted) {
        EXPECT_FLOAT_EQ(ScalePixels, 100) << "a refused string leaves the last banner";
        EXPECT_EQ(flushes, 0);
    }
}

// Reading stops at the first character that is no digit, so "1e2" counts as 1 (scale 0.01) and "9
// 0" as 9 (0.09). A number too large for an int is refused, not clamped.
INSTANTIATE_TEST_SUITE_P(
    Strings, BannerStringTest,
    ::testing::Values(
        BannerCase{"One", "1", 0.01f, true}, BannerCase{"Fifty", "50", 0.5f, true},
        // 100 % is the scene's own size: nothing to run, nothing to store.
        BannerCase{"Hundred", "100", 1.0f, true}, BannerCase{"AboveHundred", "101", 1.01f, true},
        BannerCase{"LeadingSpace", " 90", 0.9f, true}, BannerCase{"PercentSign", "90%", 0.9f, true},
        BannerCase{"Fraction", "50.5", 0.5f, true}, BannerCase{"PlusSign", "+75", 0.75f, true},
        BannerCase{"DigitsThenSpace", "9 0", 0.09f, true},
        BannerCase{"Exponent", "1e2", 0.01f, true}, BannerCase{"Empty", "", 1.0f, false},
        BannerCase{"Zero", "0", 1.0f, false}, BannerCase{"Negative", "-5", 1.0f, false},
        BannerCase{"Letters", "abc", 1.0f, false}, BannerCase{"OnlySpace", "   ", 1.0f, false},
        BannerCase{"BeyondInt", "99999999999999999999", 1.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoClassTest, NativesFromAnotherThreadRunOnTheMainThreadInOrder) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> shownOn;
    Platform::setMessageBoxPresenter([&](const std::string& title, const std::string& text) {
        messageBoxes.emplace_back(title, text);
        shownOn.push_back(std::this_thread::get_id());
    });
    std::thread platform([] {
        demoClass::isAdColonyAdAvailable();
        demoClass::saveShareCallback();
        demoClass::AdColonyVideoShown();
    });
    // Joining before the first frame means all three requests are queued, in call order, when the
    // main thread runs them; the checks just below show that none ran on the calling thread.
    platform.join();
    EXPECT_TRUE(messageBoxes.empty());
    EXPECT_FALSE(logged("Sharing Done"));

    step();
    using Box = std::pair<std::string, std::string>;
    EXPECT_EQ(messageBoxes,
              (std::vector<Box>{{"AdColony ad Available", "AdColony ad Available"},
                                {"AdColony Video Compelte", "AdColony Video Compelte"}}));
    EXPECT_EQ(shownOn, (std::vector<std::thread::id>{mainThread, mainThread}));
    EXPECT_TRUE(logged("Sharing Done"));
    // The default passed is true, so false can only come from a stored value: the first native
    // stores true, then the video notice stores false over it. The share callback stores nothing,
    // hence two flushes from three calls.
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable", true));
    EXPECT_EQ(flushes, 2) << "each notice is stored at once";

    demoClass::isAdColonyAdAvailable();
    step();
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable"));
}

TEST_F(DemoClassTest, JavaCallsWithoutAVmAreAttemptedAndDoNothing) {
    demoClass::NUVPromotion_ShowHomeScreenPopup(true);
    demoClass::NUVPromotion_ShowHomeScreenPopup(false);
    demoClass::NUVPromotion_ShowMoreButton();
    demoClass::NUVPromotion_HideMoreButton();
    demoClass::ShowFullScreenAd();
    demoClass::Open_Share_Sheet();
    demoClass::getInstance();
    // The attempts are recorded in call order, and the flag of the popup call picks between two
    // Java methods.
    EXPECT_EQ(javaCalls,
              (std::vector<std::string>{"Mendora2.mainScreenTrue", "Mendora2.mainScreenFalse",
                                        "Mendora2.showMore", "Mendora2.hideMore",
                                        "StagekitActivity.showInterstitialAd",
                                        "AndroidJNI.SaveImageAndroidJNI", "Mendora2.getInstance"}));
    const auto& lines = logLines();
    auto web = std::find(lines.begin(), lines.end(), "Open Web View......");
    ASSERT_NE(web, lines.end());
    // The search starts at the web view line, so the back key line counts only if it was logged
    // after it.
    EXPECT_NE(std::find(web, lines.end(), "Back Key Click"), lines.end());
}

} // namespace
} // namespace title_test
