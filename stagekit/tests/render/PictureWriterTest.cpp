// Pictures written off the main thread: the picture handed over from memory is the one the
// file reads back as, writes to one path end in the order they were queued, a failed write
// reports its error, and the engine's teardown waits for a write that is still running.

#include "stagekit/render/PictureWriter.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Node.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/testing/EngineFixture.hpp"
#include "stagekit/testing/WriteGate.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace stagekit;

namespace {

namespace fs = std::filesystem;

class PictureWriterTest : public harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = fs::temp_directory_path() /
               ("sk_picture_writer_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "picture.png").string();
    }
    void TearDown() override {
        PictureWriter::wait();
        fs::remove_all(dir_);
        EngineFixture::TearDown();
    }

    // 5 x 3 pixels: every alpha from clear to opaque and colours that round differently
    // through premultiplying; seed makes two pictures differ.
    static Ref<Image> picture(bool premultiplied, std::uint8_t seed = 0) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < 15; ++i) {
            const auto a = static_cast<std::uint8_t>(i * 255 / 14);
            auto c = [&](int k) {
                const int v = (i * 67 + k * 101 + seed) % 256;
                // Premultiplied colour never exceeds its alpha.
                return static_cast<std::uint8_t>(premultiplied ? v * a / 255 : v);
            };
            rgba.insert(rgba.end(), {c(0), c(1), c(2), a});
        }
        return Image::createWithRGBA(5, 3, std::move(rgba), premultiplied);
    }
    static std::vector<std::uint8_t> bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
    std::string path_;
};

struct SavedCase {
    const char* name;
    Image::Format format;
    bool premultiplied;
};

class PictureWriterReadBack : public PictureWriterTest,
                              public ::testing::WithParamInterface<SavedCase> {};

TEST_P(PictureWriterReadBack, TheWrittenPictureFromMemoryIsTheFileReadBack) {
    const SavedCase& c = GetParam();
    harness::WriteGate gate;
    PictureWriter::save(picture(c.premultiplied), path_, c.format);
    gate.waitUntilHeld();
    ASSERT_FALSE(fs::exists(path_)) << "still being written";
    Ref<Image> fromMemory = PictureWriter::takeWritten(path_);
    ASSERT_TRUE(fromMemory);
    EXPECT_EQ(PictureWriter::takeWritten(path_), nullptr) << "taken once";
    gate.open();
    PictureWriter::wait();
    Image* fromFile = Image::createWithFile(path_);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromMemory->getWidth(), fromFile->getWidth());
    EXPECT_EQ(fromMemory->getHeight(), fromFile->getHeight());
    EXPECT_EQ(fromMemory->isPremultiplied(), fromFile->isPremultiplied());
    EXPECT_EQ(fromMemory->getData(), fromFile->getData()) << "byte for byte";
    EXPECT_EQ(PictureWriter::pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PictureWriterReadBack,
    ::testing::Values(SavedCase{"RGBFromStraight", Image::Format::RGB, false},
                      SavedCase{"RGBFromPremultiplied", Image::Format::RGB, true},
                      SavedCase{"RGBAFromStraight", Image::Format::RGBA, false},
                      SavedCase{"RGBAFromPremultiplied", Image::Format::RGBA, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureWriterTest, ASecondPictureWhileTheFirstIsWrittenIsTheOneThatStays) {
    Ref<Image> first = picture(false, 0);
    Ref<Image> second = picture(false, 90);
    ASSERT_EQ(second->saveToFile(path_, Image::Format::RGB), "");
    const std::vector<std::uint8_t> secondBytes = bytesOf(path_);
    fs::remove(path_);

    harness::WriteGate gate;
    PictureWriter::save(first, path_, Image::Format::RGB);
    gate.waitUntilHeld();
    PictureWriter::save(second, path_, Image::Format::RGB);
    EXPECT_EQ(PictureWriter::pending(), 2u);
    // The reader that opens now sees the picture the file will end with.
    Ref<Image> shown = PictureWriter::takeWritten(path_);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getData(), second->asSaved(Image::Format::RGB)->getData());
    gate.open();
    PictureWriter::wait(path_);
    EXPECT_EQ(bytesOf(path_), secondBytes);
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));
    EXPECT_EQ(PictureWriter::takeWritten(path_), nullptr) << "a later reader reads the file";
}

TEST_F(PictureWriterTest, AFailedWriteReportsItsErrorAndLeavesNoPictureOrTemporary) {
    // A directory (not empty) where the picture goes: the rename over it fails.
    harness::WriteGate gate([&] {
        fs::create_directories(path_);
        std::ofstream(fs::path(path_) / "in the way");
    });
    std::string reported = "not called";
    PictureWriter::save(picture(true), path_, Image::Format::RGB,
                        [&](const std::string& error) { reported = error; });
    gate.waitUntilHeld();
    gate.open();
    PictureWriter::wait();
    EXPECT_NE(reported, "") << "the failure is reported";
    EXPECT_NE(reported, "not called");
    EXPECT_FALSE(fs::is_regular_file(path_));
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

// Cleans up while the engine tears down: the write waits for that moment, so the teardown is
// certainly running while it does.
class Leaving : public Node {
public:
    std::atomic<bool>* leaving = nullptr;
    void cleanup() override {
        leaving->store(true);
        leaving->notify_all();
        Node::cleanup();
    }
};

TEST_F(PictureWriterTest, LeavingTheGameWaitsForTheWrite) {
    std::atomic<bool> leaving{false};
    Scene* scene = Scene::create();
    auto* node = createAutoreleased<Leaving>();
    node->leaving = &leaving;
    scene->addChild(node);
    runScene(scene);
    step();
    harness::WriteGate gate([&] { leaving.wait(false); });
    gate.open(); // the write waits only for the teardown
    PictureWriter::save(picture(false), path_, Image::Format::RGB);
    Director::reset();
    // Whole as soon as the teardown is over.
    EXPECT_EQ(PictureWriter::pending(), 0u);
    Image* written = Image::createWithFile(path_);
    ASSERT_NE(written, nullptr) << "the file is there, whole";
    EXPECT_EQ(written->getData(), picture(false)->asSaved(Image::Format::RGB)->getData());
}

} // namespace
