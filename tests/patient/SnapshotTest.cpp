// The girl drawn headless with the real pictures: both girls in both layouts, at rest and in
// the middle of two expressions. The frames are checked where the layouts put her, and written
// as PNG files for a look by eye when MENDORA_RIG_SNAPSHOTS names a folder. Without the
// generated pictures (a build that has not made the assets) the test is skipped.

#include "RigFixture.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Image.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace rigtest;
using P = PatientPart;

namespace {

class Snapshot : public RigFixture {
protected:
    void SetUp() override {
        RigFixture::SetUp();
        const std::filesystem::path real = MENDORA_ASSET_DIR;
        if (!std::filesystem::exists(real / "char1_face.png") ||
            !std::filesystem::exists(real / "char2_Top-Hair.png"))
            GTEST_SKIP() << "the generated pictures are not built (" << real << ")";
        stagekit::FileUtils::setAssetDirectory(real.string() + "/");
    }

    // Writes the last frame when a folder is given.
    void save(const std::string& name) {
        const char* dir = std::getenv("MENDORA_RIG_SNAPSHOTS");
        if (!dir || !*dir) return;
        std::filesystem::create_directories(dir);
        stagekit::Image* frame =
            stagekit::Image::createWithRGBA(320, 480, context()->readFrame(), true);
        ASSERT_NE(frame, nullptr);
        const std::string error = frame->saveToFile(
            (std::filesystem::path(dir) / (name + ".png")).string(), stagekit::Image::Format::RGB);
        EXPECT_EQ(error, "") << name;
    }

    // True when the frame shows something other than the empty background at a design point.
    bool drawnAt(stagekit::Vec2 p) const {
        const stagekit::Color4B c = framePixel(static_cast<int>(p.x), static_cast<int>(p.y));
        return c.a != 0 && (c.r != 0 || c.g != 0 || c.b != 0);
    }
};

} // namespace

TEST_F(Snapshot, BothGirlsInBothLayouts) {
    const struct {
        const char* name;
        PatientScene scene;
    } layouts[] = {{"full", PatientScene::Phase1}, {"mirror", PatientScene::Phase2}};
    for (const auto& layout : layouts) {
        for (int girl : {1, 2}) {
            SCOPED_TRACE(std::string(layout.name) + " girl " + std::to_string(girl));
            const std::string stem =
                std::string("rig_") + layout.name + "_girl" + std::to_string(girl);
            show(layout.scene, girl);
            step();
            // The face's middle: in the close-up at its canvas spot, in the mirror shrunk into
            // the frame; outside the mirror the scene stays empty.
            const bool mirror = layout.scene != PatientScene::Phase1;
            const stagekit::Vec2 faceMiddle =
                mirror ? canvas::toDesign(452 + 0.45f * (744 - 384), 438 + 0.45f * 560)
                       : canvas::toDesign(700, 560);
            EXPECT_TRUE(drawnAt(faceMiddle));
            if (mirror) {
                EXPECT_FALSE(drawnAt(canvas::toDesign(100, 100)));
            }
            save(stem + "_rest");

            rig().HappyExpression();
            advance(0.2f);
            save(stem + "_happy");
            rig().ConfusedExpression();
            advance(0.5f);
            save(stem + "_confused");
            rig().HitExpression();
            advance(0.05f);
            save(stem + "_hit");
        }
    }
}
