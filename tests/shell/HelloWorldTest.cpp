// The title: the intro's timing of the play button and the title sound, the settings panel,
// the sound switch across scenes and the background, the share capture and the back key.

#include "TitleFixture.hpp"
#include "shell/GameApp.hpp"
#include "shell/HelloWorldScene.hpp"
#include "shell/Lvel_screen.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/UserDefault.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace stagekit;

namespace title_test {
namespace {

// Where things stand once the intro is over (design points).
constexpr Vec2 kPlayButton{160, 362 * 0.46875f};
// Canvas coordinates (768 x 1024) become design points per axis, x times 320 / 768 and y times
// 0.46875: the title's 760 becomes 356.25, and the gear's (90, 970) becomes (37.5, 454.6875).
constexpr Vec2 kTitle{160, 760 * 0.46875f};
constexpr Vec2 kGear{90 * 320 / 768.0f, 970 * 0.46875f};

// Puts a fresh title on screen before each test, with its intro still to play. The tests move time
// in two ways: until() runs to a point on the fixture's clock, which goes on counting across scene
// changes, while advance() and frames() run for a span from now.
class HelloWorldTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        title = start<HelloWorld>();
        ASSERT_NE(title, nullptr);
    }
    // Reads through title, so a test that reaches a second title must point title at the new layer
    // before calling this.
    MenuItem* item(int tag) const { return title->settingsItem(tag); }
    // The gear fires on release, as plain menu items do.
    void tapGear() { tap(kGear); }
    // The item's position on screen (the menu is a layer at canvas (0, 270)).
    Vec2 onScreen(MenuItem* it) const {
        // getPosition() is relative to the menu layer, so the parent does the conversion. The
        // layer's canvas y of 270 adds 126.5625 points, without which a tap would land too low.
        return it->getParent()->convertToWorldSpace(it->getPosition());
    }

    HelloWorld* title = nullptr; // held by the running scene
};

// Brackets the moment the button comes alive, between 6.0 and 6.2 s, then shows that it acts on
// the press and disables itself in the same call.
TEST_F(HelloWorldTest, PlayButtonAnswersOnlyAfterTheIntroAndOnlyOnce) {
    until(6.0);
    EXPECT_FALSE(title->isPlayEnabled());
    tap(kPlayButton);
    step();
    EXPECT_EQ(audio->playCount("Button.m4a"), 0);
    EXPECT_EQ(runningLayer<HelloWorld>(), title);

    until(6.2);
    EXPECT_TRUE(title->isPlayEnabled());
    // Press and release are sent apart so that the sound, the platform call and the disabling can
    // be checked before the finger lifts and before another frame runs.
    touchDown(kPlayButton);
    EXPECT_EQ(audio->playCount("Button.m4a"), 1);
    EXPECT_EQ(javaCallCount("Mendora2.hideMore"), 1);
    EXPECT_FALSE(title->isPlayEnabled());
    touchUp(kPlayButton);
    // The second press has to come before the frames below, which bring the character choice up in
    // place of this title.
    touchDown(kPlayButton);
    EXPECT_EQ(audio->playCount("Button.m4a"), 1) << "a second touch does nothing";
    touchUp(kPlayButton);
    frames(3);
    EXPECT_NE(runningLayer<Lvel_screen>(), nullptr);
}

TEST_F(HelloWorldTest, TheFingerThatPressedPlayChoosesNoGirl) {
    const Vec2 girl1{210 * 320 / 768.0f, 412 * 0.46875f};
    // Starts from girl 2, so that a wrongly accepted release on girl 1 would show as a change to
    // 1.
    Character_Selection = 2;
    until(6.2);
    touchDown(kPlayButton);
    frames(3);
    Lvel_screen* choice = runningLayer<Lvel_screen>();
    ASSERT_NE(choice, nullptr) << "the choice is up while the finger is still down";
    touchMove(girl1);
    step();
    touchUp(girl1);
    // Longer than the 1.5 s between a choice and the phase scene, so a choice made by mistake
    // would have left this scene by now.
    advance(2.0f);
    EXPECT_EQ(Character_Selection, 2);
    EXPECT_FALSE(logged("char1"));
    EXPECT_EQ(runningLayer<Lvel_screen>(), choice);
    tap(girl1);
    EXPECT_EQ(Character_Selection, 1) << "a finger that goes down on the choice chooses";
}

// The play counts add up over the whole test: the drop accounts for the first, the accepted taps
// for the second and third.
TEST_F(HelloWorldTest, TitleSoundPlaysOnceForTwoTapsWithinASecond) {
    until(3.5);
    // Before the drop the title is still flying in: a touch on it plays nothing.
    const Vec2 flying = title->titleSprite()->getPosition();
    tap(flying);
    EXPECT_EQ(audio->playCount("Title_Sound2.mp3"), 0);

    until(4.3);
    EXPECT_EQ(audio->playCount("Title_Sound2.mp3"), 1) << "the drop plays it";
    until(7.0);
    tap(kTitle);
    EXPECT_EQ(audio->playCount("Title_Sound2.mp3"), 2);
    EXPECT_TRUE(logged("Sounddd : 1 "));
    advance(0.5f);
    tap(kTitle);
    EXPECT_EQ(audio->playCount("Title_Sound2.mp3"), 2) << "within 1 s of the first";
    // About 1.1 s after the accepted tap but only 0.6 s after the refused one, so this also shows
    // that a refused tap does not start the second again.
    advance(0.6f);
    tap(kTitle);
    EXPECT_EQ(audio->playCount("Title_Sound2.mp3"), 3) << "a second later it plays again";
}

// Opening the panel schedules the items to answer 1 s later, and closing has to cancel that. The
// steps open it, close it after half a second, wait past the first due time, then open it again
// and time the second opening by itself.
TEST_F(HelloWorldTest, PanelOpensClosesAndReopensWithTheReenableCancelled) {
    until(7.0);
    MenuItem* sound = item(HelloWorld::kTagSound);
    MenuItem* share = item(HelloWorld::kTagShare);
    ASSERT_FALSE(sound->isEnabled());

    tapGear();
    EXPECT_TRUE(title->isPanelOpen());
    EXPECT_EQ(audio->playCount("other button.mp3"), 1);
    advance(0.5f);
    EXPECT_FALSE(sound->isEnabled());
    tapGear(); // closed again before the items could answer
    EXPECT_FALSE(title->isPanelOpen());
    EXPECT_EQ(audio->playCount("other button.mp3"), 2);
    // Reaches about 1.7 s after the first opening, well past the 1 s at which an uncancelled
    // re-enable would have fired.
    advance(1.2f);
    EXPECT_FALSE(sound->isEnabled()) << "closing cancelled the pending re-enable";
    EXPECT_FALSE(share->isEnabled());
    EXPECT_NEAR(onScreen(sound).x, kGear.x, 1e-3) << "folded back under the gear";

    tapGear();
    advance(0.9f);
    EXPECT_FALSE(sound->isEnabled()) << "1 s after the last opening, not the first";
    advance(0.2f);
    EXPECT_TRUE(sound->isEnabled());
    EXPECT_TRUE(share->isEnabled());
    // Fanned out in a row right of the gear, 15 points apart.
    const float w = 100 * 320 / 768.0f;
    // An item is 100 canvas units wide, w = 41.67 points, so a step is 56.67: sound lands at 37.5
    // + 56.67 = 94.17 and share at 150.83.
    EXPECT_NEAR(onScreen(sound).x, kGear.x + (w + 15), 1e-2);
    EXPECT_NEAR(onScreen(share).x, kGear.x + 2 * (w + 15), 1e-2);
    EXPECT_NEAR(onScreen(share).y, kGear.y, 1e-2);
}

TEST_F(HelloWorldTest, SoundOffSurvivesAReturnToTheTitleAndTheBackground) {
    AudioEngine* engine = AudioEngine::getInstance();
    // Tells pictures apart by comparing texture pointers, which relies on the cache returning the
    // same texture for a file name it already holds. The item must be a MenuItemSprite, since the
    // cast to it is unchecked; a normal image that is no Sprite counts as not showing the picture.
    auto showsPicture = [](MenuItem* it, const char* file) {
        auto* image = dynamic_cast<Sprite*>(static_cast<MenuItemSprite*>(it)->getNormalImage());
        return image && image->getTexture() == TextureCache::getInstance()->addImage(file);
    };
    until(7.0);
    tapGear();
    advance(1.1f);
    const Vec2 soundAt = onScreen(item(HelloWorld::kTagSound));
    tap(soundAt);
    EXPECT_EQ(check, 0);
    EXPECT_EQ(engine->getEffectsVolume(), 0);
    EXPECT_EQ(engine->getBackgroundMusicVolume(), 0);
    EXPECT_TRUE(showsPicture(item(HelloWorld::kTagSound), "BTN_Soundoff.png"));

    // To the character choice and back: a new title keeps the switch off.
    until(elapsed() + 0.1);
    tap(kPlayButton);
    frames(3);
    ASSERT_NE(runningLayer<Lvel_screen>(), nullptr);
    backKey();
    frames(2);
    // Fetched anew because the first title went away with its scene; from here on the old title
    // pointer must not be used.
    HelloWorld* again = runningLayer<HelloWorld>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isPlayEnabled()) << "a new title plays its intro again";
    EXPECT_EQ(check, 0);
    EXPECT_TRUE(showsPicture(again->settingsItem(HelloWorld::kTagSound), "BTN_Soundoff.png"));

    // The object is never run, so no launch work takes place. Its two callbacks are called
    // directly and act on the same engine and sound switch as the title.
    GameApp app;
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_EQ(engine->getEffectsVolume(), 0) << "sound off stays off after the background";
    EXPECT_EQ(engine->getBackgroundMusicVolume(), 0);

    title = again;
    // The new title began its intro late on the shared clock, so the wait is measured from now and
    // not from zero.
    until(elapsed() + 7.0);
    tapGear();
    advance(1.1f);
    tap(onScreen(title->settingsItem(HelloWorld::kTagSound)));
    EXPECT_EQ(check, 1);
    // 10.0 is passed for "on"; the audio engine keeps it as full volume.
    EXPECT_EQ(engine->getEffectsVolume(), 1.0f);
    app.applicationDidEnterBackground();
    EXPECT_EQ(engine->getEffectsVolume(), 0);
    EXPECT_EQ(engine->getBackgroundMusicVolume(), 0);
    app.applicationWillEnterForeground();
    EXPECT_EQ(engine->getEffectsVolume(), 1.0f);
    EXPECT_EQ(engine->getBackgroundMusicVolume(), 1.0f);
}

class HelloWorldShareTest : public HelloWorldTest {
protected:
    // Opens the panel after the intro and taps share once its items answer.
    void share() {
        // Past the 6.2 s at which the intro is known to be over; the 1.1 s after the gear then
        // covers the 1 s the items need before they answer.
        until(6.5);
        tapGear();
        advance(1.1f);
        shareAt = onScreen(item(HelloWorld::kTagShare));
        soundAt = onScreen(item(HelloWorld::kTagSound));
        // Drops the calls and log lines of the set-up and the gear, so that the tests can compare
        // the whole list with what the share tap alone caused.
        javaCalls.clear();
        clearLog();
        tap(shareAt);
    }
    // Files beside the picture other than the settings: a half-written picture left behind.
    std::vector<std::string> strayFiles() const {
        // Looks at the top level of the data directory and goes by name, so the directory that the
        // failing test puts at Image_Save.png is not counted as stray.
        std::vector<std::string> stray;
        for (const auto& entry : std::filesystem::directory_iterator(dataPath("")))
            if (const std::string name = entry.path().filename().string();
                name != "Image_Save.png" && name != UserDefault::kFileName)
                stray.push_back(name);
        return stray;
    }
    // Filled by share() while the panel is fanned out; they hold no useful position before it has
    // run.
    Vec2 shareAt, soundAt;
};

TEST_F(HelloWorldShareTest, CaptureIsTheSceneWithoutPlayButtonOrSettings) {
    share();
    Image* saved = Image::createWithFile(dataPath("Image_Save.png"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getWidth(), 320);
    EXPECT_EQ(saved->getHeight(), 480);
    // The PNG header's colour type (byte 25): 6 is RGB with alpha.
    auto bytes = FileUtils::readFile(dataPath("Image_Save.png"), 1 << 20);
    // Stops the test here if the file is missing or too short, since byte 25 is read next.
    ASSERT_TRUE(bytes && bytes->size() > 25);
    EXPECT_EQ((*bytes)[25], 6);
    auto pixel = [&](Vec2 p) {
        // Picture rows run from the top while design y runs up, hence 479 - y: the title's y of
        // 356.25 is cut to 356 and read from row 123.
        const std::uint8_t* c = saved->pixel(static_cast<int>(p.x), 479 - static_cast<int>(p.y));
        return Color4B{c[0], c[1], c[2], c[3]};
    };
    const Color4B background{0, 0, 255, 255};
    EXPECT_EQ(pixel(kTitle), (Color4B{255, 255, 255, 255})) << "the scene is in the picture";
    EXPECT_EQ(pixel(kPlayButton), background) << "no play button";
    EXPECT_EQ(pixel(kGear), background) << "no gear";
    EXPECT_EQ(pixel(soundAt), background) << "no sound item";
    EXPECT_EQ(pixel(shareAt), background) << "no share item";

    EXPECT_TRUE(logged("Image Captured Successfully"));
    EXPECT_EQ(strayFiles(), std::vector<std::string>{});
    // Comparing the whole list checks the order too: the platform's buttons are hidden before the
    // picture is handed over, and showMore has not been called yet.
    EXPECT_EQ(javaCalls,
              (std::vector<std::string>{"Mendora2.hideMore", "AndroidJNI.SaveImageAndroidJNI"}));
    // Everything is back on screen at once; touch and the items come back later.
    EXPECT_TRUE(item(HelloWorld::kTagGear)->isVisible());
    EXPECT_TRUE(item(HelloWorld::kTagShare)->isVisible());
    // The resting scale is the mean of the two axis scales, (0.416667 + 0.46875) / 2 = 0.442708.
    EXPECT_FLOAT_EQ(title->playButton()->getScaleX(), (320 / 768.0f + 0.46875f) / 2);
    EXPECT_FALSE(title->isTouchEnabled());
    EXPECT_FALSE(item(HelloWorld::kTagShare)->isEnabled());
    advance(0.55f);
    EXPECT_EQ(javaCallCount("Mendora2.showMore"), 1);
    // About 2.05 s after the tap in total, by which time touch and the items answer again.
    advance(1.5f);
    EXPECT_TRUE(title->isTouchEnabled());
    EXPECT_TRUE(item(HelloWorld::kTagShare)->isEnabled());
}

TEST_F(HelloWorldShareTest, FailedSaveOpensNoShareSheet) {
    // A directory in the file's place: the picture cannot be put there.
    std::filesystem::create_directories(dataPath("Image_Save.png"));
    // The blocking directory has to exist before this call, because the tap inside it takes the
    // picture.
    share();
    EXPECT_FALSE(logged("Image Captured Successfully"));
    EXPECT_TRUE(logged("Image capture failed"));
    EXPECT_EQ(javaCallCount("AndroidJNI.SaveImageAndroidJNI"), 0);
    EXPECT_EQ(strayFiles(), std::vector<std::string>{});
    EXPECT_TRUE(item(HelloWorld::kTagGear)->isVisible()) << "the panel comes back anyway";
    EXPECT_GT(title->playButton()->getScaleX(), 0);
}

TEST_F(HelloWorldTest, BackKeyCallsThePlatformAndSetUpAsksForTheButtons) {
    // These calls were made while SetUp started the scene; the list is compared before the back
    // key adds its own.
    EXPECT_EQ(javaCalls,
              (std::vector<std::string>{"Mendora2.mainScreenTrue", "Mendora2.showMore"}));
    EXPECT_TRUE(logged("showMore_called.........."));
    backKey();
    EXPECT_EQ(javaCallCount("Mendora2.getInstance"), 1);
    EXPECT_TRUE(logged("Back Key Click"));
    EXPECT_EQ(runningLayer<HelloWorld>(), title);
}

} // namespace
} // namespace title_test
