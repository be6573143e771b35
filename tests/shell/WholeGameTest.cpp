// The whole game in one headless run through the launcher, with the input script in
// whole-game/ beside this file (make_whole_game.py puts it together from one script per
// scene): the title, girl 1 on the character choice, the first treatment scene with every
// tool, the second scene's Next, the third scene with every tool, a red nail and a tattoo in
// the nail salon, and a stroke and a sticker in the design studio. The log shows the scenes'
// own lines in order; the frames show each scene where the run reaches it; the saved picture
// has the red nail; the last frame shows the studio with the stroke and the sticker.

#include "LauncherFixture.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using launcher_test::readFile;
using stagekit::Color4B;
using WholeGame = launcher_test::LauncherFixture;

bool red(Color4B c) {
    return c.r > 150 && c.g < 110 && c.b < 100;
}
// The studio's light blue pencil (100, 150, 236).
bool lightBlue(Color4B c) {
    return c.r > 80 && c.r < 120 && c.g > 130 && c.g < 170 && c.b > 215;
}

TEST_F(WholeGame, TitleToStudio) {
    const fs::path script = fs::path(MENDORA_SOURCE_DIR) / "tests/shell/whole-game/whole-game.txt";
    ASSERT_TRUE(fs::exists(script));
    ASSERT_EQ(run("--seconds 252 --input \"" + script.string() + "\" --frames-dir \"" +
                  (dir / "frames").string() + "\" --every 0.5 --screenshot \"" +
                  (dir / "last.png").string() + "\""),
              0);
    const std::string log = readFile(dir / "log.txt");
    EXPECT_EQ(log.find("could not be loaded"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot load"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot play effect"), std::string::npos) << log;
    EXPECT_EQ(log.find("Image capture failed"), std::string::npos) << log;

    // The scenes' own lines, each after the one before.
    const char* const lines[] = {
        "showMore_called",  // the title
        "char1",            // girl 1 on the character choice
        " Tread_Num : 9\n", // the first scene: the ninth stitch cut
        "Test --> 1007",    // the first scene's band-aid picker on page 3
        "Finger_No : 1",    // the third scene: the belt on the nail
        " Roation : -3",    // the third scene: big germ 0 pulled to the left
        "Test --> 1002",    // the salon: the red bottle
        "Test --> 1005",    // the salon: the rainbow tattoo
    };
    std::size_t at = 0;
    for (const char* line : lines) {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "no \"" << line << "\" after the lines before\n"
                                            << log;
        at = found;
    }

    // Each scene where the run reaches it (a frame every 0.5 s, 60 frames a second).
    const auto frame = [this](int n) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06d.png", n);
        const fs::path f = dir / "frames" / name;
        EXPECT_TRUE(fs::exists(f)) << f;
        return f;
    };
    // Title, 10 s: the green play button left of its white arrow.
    const Color4B play = pixel(frame(600), 120, 170);
    EXPECT_TRUE(play.g > 150 && play.r < 150) << "the title's play button";
    // Character choice, 12 s: girl 2's blue dress.
    const Color4B dress = pixel(frame(720), 235, 180);
    EXPECT_TRUE(dress.b > 200 && dress.r < 100) << "the character choice";
    // The treatment scenes and the salon: the mirror's honey wood at canvas (435, 958), the
    // pink menu disc at (55, 850) only while at its set-up place, the salon's orange paint
    // button at (72, 750) (the treatment scenes show their mint wall there).
    struct Stop {
        const char* scene;
        int frame;
        bool mirror, menuAtSetUp, paintButton;
    };
    const Stop stops[] = {
        {"first scene, 17 s", 1020, false, false, false},
        {"second scene, 84 s", 5040, true, false, false},
        {"third scene, 175 s", 10500, true, true, false},
        {"nail salon, 240.5 s", 14430, true, false, true},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.scene);
        const fs::path f = frame(s.frame);
        const Color4B wood = canvasPixel(f, 435, 958);
        EXPECT_EQ(wood.r > 200 && wood.g > 140 && wood.g < 200 && wood.b < 140, s.mirror);
        const Color4B menu = canvasPixel(f, 55, 850);
        EXPECT_EQ(menu.r > 230 && menu.g < 160, s.menuAtSetUp);
        const Color4B paint = canvasPixel(f, 72, 750);
        EXPECT_EQ(paint.r > 230 && paint.g > 120 && paint.g < 200 && paint.b < 90, s.paintButton);
    }
    // The second scene played to its end, 174 s: both plasters on, the leg's over the leg (a
    // light paper).
    const Color4B plaster = pixel(frame(10440), 100, 250);
    EXPECT_TRUE(plaster.r > 220 && plaster.b > 220) << "the second scene's plasters";
    // The third scene's x-ray plate locked on its spot, 222 s: the grey bone through it.
    const Color4B bone = canvasPixel(frame(13320), 407, 740);
    EXPECT_TRUE(bone.r < 200 && std::abs(bone.r - bone.g) < 25 && std::abs(bone.g - bone.b) < 25)
        << "the x-ray";

    // The salon saved the hand with its red thumb nail, canvas (455, 700).
    const fs::path saved = dir / "data" / "Image_Save.png";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_TRUE(red(canvasPixel(saved, 455, 700)));

    // The studio at the end: its home button over the picture, the red nail, the light blue
    // stroke along design y 290 from x 10 to 220, and the star sticker dragged to (240, 180),
    // where the saved picture has the hand's skin.
    const fs::path last = dir / "last.png";
    const Color4B home = canvasPixel(last, 630, 790);
    EXPECT_TRUE(home.r > 200 && home.g < 200 && home.b < 140) << "the home button";
    EXPECT_TRUE(red(canvasPixel(last, 455, 700))) << "the nail";
    for (float x : {20.0f, 100.0f, 200.0f}) EXPECT_TRUE(lightBlue(pixel(last, x, 290))) << x;
    EXPECT_FALSE(lightBlue(pixel(saved, 100, 290))) << "the stroke is the studio's";
    const Color4B star = pixel(last, 240, 180);
    EXPECT_TRUE(star.r > 230 && star.g > 190 && star.b < 100) << "the sticker";
    const Color4B skin = pixel(saved, 240, 180);
    EXPECT_FALSE(skin.r > 230 && skin.g > 190 && skin.b < 100) << "no star in the saved picture";
}

} // namespace
