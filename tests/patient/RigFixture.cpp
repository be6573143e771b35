/*
 * Gives each rig test its own temporary folder of generated pictures, a recording audio back end
 * and a running scene that holds the girl. SetUp comes first, then show, because rig, part,
 * picture and offsetFromHome all reach the girl through the layer that show stores. One list of
 * names serves both ends: SetUp writes a file for each name, and picture searches the same names
 * to tell what a sprite shows.
 */
#include "RigFixture.hpp"

#include "PngFixture.hpp"
#include "common/GameState.hpp"
#include "kit/Canvas.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/services/AudioEngine.hpp"

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace rigtest {

std::string girlPicture(const char* pattern, int girl) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, girl);
    return buf;
}

// The pattern needs two integer places, the girl first: "char%d_lips_%d.png" with 2 and 17 gives
// "char2_lips_17.png". A result over 127 characters is cut, not written past buf.
std::string girlPicture(const char* pattern, int girl, int k) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, girl, k);
    return buf;
}

namespace {

// Every picture the girl may show, for both girls.
std::vector<std::string> everyPicture() {
    // A picture missing from this list gets no file in SetUp and comes back from picture as
    // unknown, so a new number has to be added here.
    std::vector<std::string> names;
    for (int girl = 1; girl <= 2; ++girl) {
        for (const char* p :
             {"char%d_Back-Hair.png", "char%d_body.png", "char%d_Dress.png", "char%d_face.png",
              "char%d_ear_L.png", "char%d_ear_R.png", "char%d_glow.png", "char%d_nose.png",
              "char%d_white_part_L.png", "char%d_eyeball_L.png", "char%d_white_part_R.png",
              "char%d_eyeball_R.png", "char%d_Top-Hair.png"})
            names.push_back(girlPicture(p, girl));
        for (int k : {5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
            names.push_back(girlPicture("char%d_lips_%d.png", girl, k));
        for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16}) {
            names.push_back(girlPicture("char%d_eye_ani_L_%d.png", girl, k));
            names.push_back(girlPicture("char%d_eye_ani_R_%d.png", girl, k));
        }
        for (int k : {3, 5, 6}) {
            names.push_back(girlPicture("char%d_eyebrow_L_%d.png", girl, k));
            names.push_back(girlPicture("char%d_eyebrow_R_%d.png", girl, k));
        }
    }
    return names;
}

} // namespace

void RigFixture::SetUp() {
    GLFixture::SetUp();
    savedGirl_ = Character_Selection;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterised tests carry slashes in their names, which would turn the one folder name into
    // nested directories.
    for (char& c : name)
        if (c == '/') c = '_';
    assetDir = std::filesystem::temp_directory_path() /
               ("mendora-rig-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(assetDir);
    std::uint32_t colour = 0x3080C0FF;
    for (const std::string& n : everyPicture()) {
        ASSERT_TRUE(writeSolidPng(assetDir / n, 8, 8, colour)) << n;
        // The step leaves the low byte, the alpha, at FF while the colour changes: 3080C0FF is
        // followed by 3182C3FF.
        colour += 0x01020300;
    }
    stagekit::FileUtils::setAssetDirectory(assetDir.string() + "/");
    auto recorder = std::make_unique<stagekit::RecordingAudioBackend>();
    // Taken before the move below, which leaves recorder empty.
    audio = recorder.get();
    stagekit::AudioEngine::getInstance()->setBackend(std::move(recorder));
}

void RigFixture::TearDown() {
    GLFixture::TearDown();
    Character_Selection = savedGirl_;
    stagekit::FileUtils::reset();
    std::error_code ignored;
    // With an error code passed in, a failed removal is ignored instead of throwing out of the
    // tear-down.
    std::filesystem::remove_all(assetDir, ignored);
}

RigTestScene* RigFixture::show(PatientScene which, int girl) {
    Character_Selection = girl;
    layer_ = RigTestScene::create(which);
    stagekit::Scene* scene = stagekit::Scene::create();
    scene->addChild(layer_);
    runScene(scene);
    step();
    // Drops the sounds of the set-up, so the test's first takeSounds returns only what came later.
    takeSounds();
    return layer_;
}

stagekit::Vec2 RigFixture::offsetFromHome(PatientPart p) const {
    const stagekit::Vec2 d = part(p)->getPosition() - rig().home(p);
    return {d.x / canvas::sx, d.y / canvas::sy};
}

std::string RigFixture::picture(PatientPart p) const {
    // Frame animations and picture changes both end with a texture of the cache, so the
    // picture is found by its texture, whichever way it was put on the sprite.
    const stagekit::Texture2D* shown = part(p)->getTexture();
    // Without this return, a lookup that yields null would count as a match for a part with no
    // texture.
    if (!shown) return {};
    for (const std::string& name : everyPicture())
        if (stagekit::TextureCache::getInstance()->textureForKey(name) == shown) return name;
    return "(unknown picture)";
}

std::vector<std::string> RigFixture::takeSounds() {
    std::vector<std::string> out;
    const auto& calls = audio->calls();
    // The index moves past every call, played or not, so none is looked at twice. With 3 seen and
    // 5 recorded, a play and then another operation give one name and leave the index at 5.
    for (; soundsSeen_ < calls.size(); ++soundsSeen_) {
        const auto& c = calls[soundsSeen_];
        if (c.op != stagekit::RecordingAudioBackend::Op::Play) continue;
        out.push_back(std::filesystem::path(c.path).filename().string());
    }
    return out;
}

} // namespace rigtest

namespace rigtest {
void expectNear(stagekit::Vec2 got, stagekit::Vec2 want, float tolerance, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what << " x";
    EXPECT_NEAR(got.y, want.y, tolerance) << what << " y";
}
} // namespace rigtest
