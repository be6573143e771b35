// The paint button's snapshot: "Image_Save.png" is 320 x 480 RGB with the painted nail and the
// sticker and without the girl, the mirror and the buttons; the design studio opens on it; a
// failed write leaves no older picture behind and the studio opens on its drawing board.

#include "SalonFixture.hpp"
#include "studio/Design.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/PictureWriter.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/testing/WriteGate.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace stagekit;

namespace salon_test {
namespace {

constexpr Color3B kRed{193, 62, 39}; // polish 2

// Canvas points: the thumb nail, the sticker in the middle of the hand, the girl's face in
// the mirror, the mirror frame's side, the paint and clear buttons.
constexpr Vec2 kNail{455, 700};
constexpr Vec2 kSticker{384, 512};
constexpr Vec2 kFace{620, 720};
constexpr Vec2 kFrameSide{470, 850};
constexpr Vec2 kPaintButton{130, 750};
constexpr Vec2 kClearButton{120, 200};

class Snapshot : public OpenSalon {
protected:
    std::string snapshotPath() const { return Design::savedPicturePath(); }

    // Paints the thumb nail red and places a sticker.
    void decorate() {
        choosePolish(2);
        strokeFromBrush({fingerForTip(445, 690), fingerForTip(458, 705), fingerForTip(465, 680),
                         fingerForTip(450, 720), fingerForTip(462, 725), fingerForTip(448, 672)});
        advance(0.5f);
        chooseTattoo(5);
    }
    // The paint button fires at touch-began; the studio replaces the salon at the next frame
    // (the salon is gone then).
    void pressPaint(bool waitForTheFile = true) {
        const Vec2 button = onScreen(salon->getPaintButton());
        salon = nullptr;
        touchDown(button);
        step();
        touchUp(button);
        step();
        // The file is written on the picture writer's thread.
        if (waitForTheFile) PictureWriter::wait();
    }
    // The room picture's pixel under a canvas point (the room fills the window).
    static Color4B room(Vec2 p) {
        static Image* picture = [] {
            Image* image =
                Image::createWithFile(FileUtils::fullPathForFilename("Background_Ipad.png"));
            image->retain();
            return image;
        }();
        const std::uint8_t* px =
            picture->pixel(static_cast<int>(p.x), static_cast<int>(1024 - p.y));
        return {px[0], px[1], px[2], px[3]};
    }
    // The snapshot's pixel under a canvas point (its first row is the top of the window).
    static Color4B pixelOf(const Image* image, Vec2 p) {
        const Vec2 d = at(p.x, p.y);
        const std::uint8_t* px = image->pixel(static_cast<int>(d.x), 479 - static_cast<int>(d.y));
        return {px[0], px[1], px[2], px[3]};
    }
};

TEST_F(Snapshot, HoldsThePaintedHandWithoutTheGirlTheMirrorOrTheButtons) {
    decorate();
    // What the window shows just before the press.
    const Color4B nailShown = shown(at(kNail.x, kNail.y));
    const Color4B stickerShown = shown(at(kSticker.x, kSticker.y));
    const Color4B faceShown = shown(at(kFace.x, kFace.y));
    ASSERT_TRUE(near(nailShown, kRed, 40)) << "the nail is painted";
    ASSERT_FALSE(near(faceShown, room(kFace), 6)) << "the girl is in the mirror";

    pressPaint();
    std::ifstream file(snapshotPath(), std::ios::binary);
    ASSERT_TRUE(file) << "written";
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[25], 2) << "PNG colour type 2: RGB, no alpha";
    Image* image = Image::createWithFile(snapshotPath());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 320);
    EXPECT_EQ(image->getHeight(), 480);

    EXPECT_TRUE(near(pixelOf(image, kNail), nailShown, 3)) << "the painted nail";
    EXPECT_TRUE(near(pixelOf(image, kSticker), stickerShown, 3)) << "the sticker";
    for (Vec2 hidden : {kFace, kFrameSide, kPaintButton, kClearButton})
        EXPECT_TRUE(near(pixelOf(image, hidden), room(hidden), 6))
            << "only the room at " << hidden.x << ", " << hidden.y;
    EXPECT_FALSE(logged("Image capture failed"));
}

TEST_F(Snapshot, TheStudioOpensOnThePicture) {
    decorate();
    const Color4B nailShown = shown(at(kNail.x, kNail.y));
    pressPaint();
    Design* studio = runningLayer<Design>();
    ASSERT_NE(studio, nullptr);
    step();
    EXPECT_TRUE(near(shown(at(kNail.x, kNail.y)), nailShown, 3)) << "the painted nail";
    // The studio's home button stands over the girl's face; her mirror's frame is not there.
    EXPECT_TRUE(near(shown(at(kFrameSide.x, kFrameSide.y)), room(kFrameSide), 6)) << "no mirror";
}

TEST_F(Snapshot, AFailedWriteLeavesNoOlderPictureAndTheStudioShowsItsBoard) {
    // An older picture (the title's share, an earlier visit), and a directory where the new
    // file would be written before its rename, so the write fails even for root.
    {
        std::vector<std::uint8_t> green(320 * 480 * 4, 255);
        for (std::size_t i = 0; i < green.size(); i += 4) green[i] = green[i + 2] = 0;
        ASSERT_EQ(Image::createWithRGBA(320, 480, std::move(green), false)
                      ->saveToFile(snapshotPath(), Image::Format::RGB),
                  "");
    }
    std::filesystem::create_directory(snapshotPath() + ".tmp");
    decorate();
    pressPaint();
    EXPECT_TRUE(logged("Image capture failed: "));
    EXPECT_FALSE(std::filesystem::exists(snapshotPath())) << "the older picture is gone";
    Design* studio = runningLayer<Design>();
    ASSERT_NE(studio, nullptr) << "the studio opens anyway";
    EXPECT_EQ(studio->background()->getTexture(),
              TextureCache::getInstance()->textureForKey("Background_Drawing.png"));
}

TEST_F(Snapshot, TheStudioShowsFromMemoryWhatALaterStudioReadsFromTheFile) {
    decorate();
    harness::WriteGate gate;
    pressPaint(false);
    gate.waitUntilHeld();
    ASSERT_FALSE(std::filesystem::exists(snapshotPath())) << "the file is still being written";
    Design* fromMemory = runningLayer<Design>();
    ASSERT_NE(fromMemory, nullptr);
    step();
    shown({0, 0}); // draws the due frame
    const std::vector<std::uint8_t> memoryFrame = context()->readFrame();
    const Texture2D* memoryPicture = fromMemory->background()->getTexture();
    gate.open();
    PictureWriter::wait();

    // A studio made later (a new launch) reads the file.
    runScene(Design::scene());
    step();
    Design* fromFile = runningLayer<Design>();
    ASSERT_NE(fromFile, nullptr);
    ASSERT_NE(fromFile, fromMemory);
    EXPECT_EQ(fromFile->background()->getTexture(),
              TextureCache::getInstance()->textureForKey(snapshotPath()))
        << "read from the file";
    EXPECT_NE(memoryPicture, TextureCache::getInstance()->textureForKey(snapshotPath()))
        << "the first studio did not read it";
    shown({0, 0});
    const std::vector<std::uint8_t> fileFrame = context()->readFrame();
    ASSERT_EQ(memoryFrame.size(), fileFrame.size());
    EXPECT_TRUE(memoryFrame == fileFrame) << "the two studios show the same pixels";
    EXPECT_TRUE(near(shown(at(kNail.x, kNail.y)), kRed, 40)) << "the painted nail";
}

TEST_F(Snapshot, AWriteThatFailsLateSaysSoAndLeavesNoPicture) {
    // The temporary can be made when the button is pressed; then a directory (not empty)
    // takes the picture's place, so the rename over it fails.
    harness::WriteGate gate([this] {
        std::filesystem::create_directories(snapshotPath());
        std::ofstream(std::filesystem::path(snapshotPath()) / "in the way");
    });
    gate.open();
    decorate();
    pressPaint();
    EXPECT_TRUE(logged("Image capture failed: "));
    EXPECT_FALSE(std::filesystem::is_regular_file(snapshotPath()));
    EXPECT_FALSE(std::filesystem::exists(snapshotPath() + ".tmp"));
    EXPECT_NE(runningLayer<Design>(), nullptr) << "the studio opened";
    std::filesystem::remove_all(snapshotPath());
}

} // namespace
} // namespace salon_test
