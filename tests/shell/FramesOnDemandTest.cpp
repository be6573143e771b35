// A headless run draws only the frames it saves; every other frame runs the same step. Each
// scene's script is played through the launcher twice, once drawing every frame (as a window
// does) and once drawing on demand, and the two runs must leave the same log and the same
// pictures byte for byte: every saved frame, the last frame, and what the game itself saved.
// The scripts use the render-texture work the game does as game logic: the x-ray viewer's
// capture, the plaster designer's strokes and bake, the salon's snapshot, the studio's
// painting.

#include "LauncherFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using launcher_test::readFile;

struct ScriptCase {
    const char* name;
    const char* scene;
    const char* script; // under tests/
    const char* seconds;
};

class FramesOnDemand : public launcher_test::LauncherFixture,
                       public ::testing::WithParamInterface<ScriptCase> {
protected:
    // Plays the case's script, saving a frame every half second and the last one, and moves
    // what the run left (log, data, frames, last frame) into dir / into. The frames are
    // 160 x 240: drawing every frame costs a quarter of what 320 x 480 costs, and the game's
    // own pictures (its render textures, the salon's saved picture) stay 320 x 480.
    void play(const std::string& extra, const fs::path& into) {
        const ScriptCase& c = GetParam();
        const fs::path script = fs::path(MENDORA_SOURCE_DIR) / "tests" / c.script;
        ASSERT_TRUE(fs::exists(script)) << script;
        ASSERT_EQ(run(std::string("--size 160x240 --scene ") + c.scene + " --seconds " + c.seconds +
                      " --input \"" + script.string() + "\" --frames-dir \"" +
                      (dir / "frames").string() + "\" --every 0.5 --screenshot \"" +
                      (dir / "last.png").string() + "\" " + extra),
                  0)
            << readFile(dir / "log.txt");
        fs::create_directories(into);
        for (const char* part : {"log.txt", "data", "frames", "last.png"})
            fs::rename(dir / part, into / part);
    }
};

// Every file under root, by its path below root, in order.
std::vector<fs::path> filesUnder(const fs::path& root) {
    std::vector<fs::path> out;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root));
    std::sort(out.begin(), out.end());
    return out;
}

TEST_P(FramesOnDemand, DrawingOnlyTheSavedFramesChangesNoLogLineAndNoPicture) {
    play("--draw-every-frame", dir / "every");
    play("", dir / "on-demand");
    const std::vector<fs::path> every = filesUnder(dir / "every");
    const std::vector<fs::path> onDemand = filesUnder(dir / "on-demand");
    ASSERT_EQ(every, onDemand);
    // The frames every half second, the last frame, the log, and the game's own files.
    EXPECT_GT(std::count_if(every.begin(), every.end(),
                            [](const fs::path& p) { return p.extension() == ".png"; }),
              4);
    const std::string log = readFile(dir / "every" / "log.txt");
    EXPECT_NE(log.find("saved "), std::string::npos) << log;
    for (const fs::path& file : every)
        EXPECT_TRUE(readFile(dir / "every" / file) == readFile(dir / "on-demand" / file))
            << file << " differs";
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, FramesOnDemand,
    ::testing::Values(
        // The x-ray plate and the viewer's capture, the big germs' particles, the thumb plaster
        // coloured and baked.
        ScriptCase{"ThirdScene", "Limbwick_Phase3", "phase3/play-the-third-scene.txt", "68"},
        // A nail painted through its mask, a tattoo, the snapshot the studio opens on.
        ScriptCase{"Salon", "NailPolish", "shell/whole-game/salon.txt", "9"},
        // Strokes and a sticker on the studio's canvas.
        ScriptCase{"Studio", "Design", "shell/whole-game/studio.txt", "5"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
