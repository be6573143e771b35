// The manifest against the generated asset folder: every listed file is there with its
// declared size and format, nothing unlisted is there, frames that replace each other share a
// size, both girls have the same pictures, and every particle file is complete.
#include "AssetFolder.hpp"
#include "AssetManifest.hpp"
#include "PngHeader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

using namespace mendora::assets;
using ::testing::IsEmpty;

namespace {

const std::string kAssetDir = MENDORA_ASSET_DIR;
const std::string kManifestPath = std::string(MENDORA_SOURCE_DIR) + "/assets/manifest";

// A file that cannot be opened reads as an empty string, which the length and key checks of the
// callers then report as a failure.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// For a line that must be refused (ok is false) the name and size are not looked at.
struct LineCase {
    const char* line;
    bool ok;
    const char* name;
    int width, height;
};

// Each line is parsed alone behind a comment and a blank line, which shows as well that those two
// give neither an entry nor a problem.
TEST(ManifestParse, ReadsLinesAndRejectsMalformedOnes) {
    const LineCase cases[] = {
        {"picture  768x1024 MainScreenBg.png", true, "MainScreenBg.png", 768, 1024},
        {"voice    -         Choose Your character.m4a  ", true, "Choose Your character.m4a", 0, 0},
        {"particle - Title_Fire.plist", true, "Title_Fire.plist", 0, 0},
        {"picture  -  level_bg.png", false, "", 0, 0}, // a picture needs its size
        {"effect 10x10 Button.m4a", false, "", 0, 0},  // only pictures have a size
        {"drawing 10x10 a.png", false, "", 0, 0},      // unknown kind
        {"picture 10x10", false, "", 0, 0},            // no name
    };
    for (const LineCase& c : cases) {
        const Manifest m = parseManifest(std::string("# comment\n\n") + c.line + "\n");
        EXPECT_EQ(m.problems.empty(), c.ok) << c.line;
        if (!c.ok) continue;
        // Stops the test before entries[0] is read from an empty vector.
        ASSERT_EQ(m.entries.size(), 1u) << c.line;
        EXPECT_EQ(m.entries[0].name, c.name);
        EXPECT_EQ(m.entries[0].width, c.width);
        EXPECT_EQ(m.entries[0].height, c.height);
    }
}

// Reads the manifest and lists the folder anew for each test. A manifest problem is a fatal
// failure in SetUp, so the test body does not run on a partly read manifest.
class GeneratedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        manifest = loadManifest(kManifestPath);
        ASSERT_THAT(manifest.problems, IsEmpty());
        present = listAssets(kAssetDir);
    }
    Manifest manifest;
    std::set<std::string> present;
};

TEST_F(GeneratedAssets, EveryListedFileIsGeneratedWithItsSizeAndFormat) {
    // Faults are collected and compared at the end, so one run names every bad file rather than
    // just the first.
    std::vector<std::string> wrong;
    for (const ManifestEntry& e : manifest.entries) {
        const std::string path = kAssetDir + "/" + e.name;
        if (present.count(e.name) == 0) {
            wrong.push_back(e.name + ": not generated");
            continue;
        }
        const std::string bytes = readFile(path);
        // The picture checks go from the header to the size to the pixel format, and the first
        // that fails gives the message. In a PNG header, colour type 6 is RGB with alpha. Other
        // files are told apart by extension, not by kind; particle files are only checked for
        // presence here, as a later test reads their content.
        if (e.kind == "picture") {
            const auto h = readPngHeader(path);
            if (!h) {
                wrong.push_back(e.name + ": not a PNG");
            } else if (h->width != e.width || h->height != e.height) {
                wrong.push_back(e.name + ": " + std::to_string(h->width) + "x" +
                                std::to_string(h->height) + " instead of the listed size");
            } else if (h->bitDepth != 8 || h->colourType != 6) {
                wrong.push_back(e.name + ": not 8-bit RGBA");
            }
        } else if (e.name.ends_with(".m4a")) {
            // An MP4 container starts with a four-byte box length followed by the type "ftyp",
            // hence offset 4. The length test must come first: compare() throws when the offset
            // lies beyond the end of a shorter string.
            if (bytes.size() < 1000 || bytes.compare(4, 4, "ftyp") != 0) {
                wrong.push_back(e.name + ": not an M4A file with sound in it");
            }
        } else if (e.name.ends_with(".mp3")) {
            // An MP3 begins either with an ID3 tag or directly with a frame, whose sync pattern
            // starts with the byte 0xff. Offset 0 is valid even for an empty string, so this
            // comparison needs no length test before it.
            const bool id3 = bytes.compare(0, 3, "ID3") == 0;
            // The cast matters where char is signed: the byte 0xff would then be -1 and never
            // equal 0xff.
            const bool sync = bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0xff;
            if (bytes.size() < 1000 || !(id3 || sync)) {
                wrong.push_back(e.name + ": not an MP3 file with sound in it");
            }
        }
    }
    EXPECT_THAT(wrong, IsEmpty());
}

// The opposite direction of the test above: it starts from the folder, so a file left behind after
// its manifest line was removed or renamed shows up.
TEST_F(GeneratedAssets, NothingUnlistedIsGenerated) {
    std::vector<std::string> unlisted;
    for (const std::string& name : present) {
        if (manifest.find(name) == nullptr) unlisted.push_back(name);
    }
    EXPECT_THAT(unlisted, IsEmpty());
}

// Manifest::find() returns the first entry of a name, so a second line for it would stay hidden
// from the checks that look names up.
TEST_F(GeneratedAssets, NamesAreListedOnce) {
    std::map<std::string, int> count;
    for (const ManifestEntry& e : manifest.entries) ++count[e.name];
    std::vector<std::string> twice;
    for (const auto& [name, n] : count) {
        if (n > 1) twice.push_back(name);
    }
    EXPECT_THAT(twice, IsEmpty());
}

// Pictures that replace each other on one sprite (a picture change keeps the texture
// rectangle), frames of one animation, and pictures drawn over one another as one object: the
// first group of each pattern names the family. Every pattern must still find a picture, so a
// renamed family does not silently drop out of the check.
TEST_F(GeneratedAssets, FramesOfOneFamilyShareOneSize) {
    // A pattern must match the whole name. Group 1 is what the members have in common, and the
    // rest is what may differ: char_1_01.png and char_1_02.png both give char_1 and are compared,
    // while char_2_01.png starts a family of its own. An optional part, as in Move_Cotton, lets
    // the plain picture and its variant share a key.
    static const char* kFamilies[] = {
        R"(^(char_\d+)_\d+\.png$)",
        R"(^(char\d+_lips)_\d+\.png$)",
        R"(^(char\d+_eye_ani_[LR])_\d+\.png$)",
        R"(^(char\d+_eyebrow_[LR])_\d+\.png$)",
        R"(^(BTN_Sound)(on|off)\.png$)",
        // The treatment scenes: the finger's bruise changes with the layout; the held tools'
        // frames (spray puff, scissors snip, tweezers open, gripping and their front tine);
        // the red soak over the cotton; the germ blast's frames; the tray's two arrows.
        R"(^(Finger)\d+\.png$)",
        R"(^(Move_Spray)\d+\.png$)",
        R"(^(Move_Sisscer)\d+\.png$)",
        R"(^(Move_Plucker)\d+\.png$)",
        R"(^(Move_Cotton)(_Red)?\.png$)",
        R"(^(gems_blast)_\d+\.png$)",
        R"(^(Level_Screen)_(Back|Right)\.png$)",
        // The later treatment scenes: the injection button takes the first scene's picture
        // once the injection is given; the mirror's glass and its frame are one object.
        R"(^(BTN_Injection)2?\.png$)",
        R"(^(Mirror)(_Frame)?\.png$)",
        // The x-ray plate's frame and its window; the leg's bone before and after the tap.
        R"(^(Move_Xray)[12]\.png$)",
        R"(^(Char_Xray)2?\.png$)",
    };
    // Size of the first picture met for each family, keyed by group 1. The map serves all patterns
    // together, so two patterns giving the same group 1 would be compared as one family.
    std::map<std::string, std::pair<int, int>> size;
    std::vector<std::string> mismatched;
    std::vector<std::string> unused;
    for (const char* pattern : kFamilies) {
        const std::regex family(pattern);
        bool found = false;
        for (const ManifestEntry& e : manifest.entries) {
            std::smatch m;
            if (!std::regex_match(e.name, m, family)) continue;
            found = true;
            // try_emplace stores the size only if the family is new; otherwise it leaves the
            // stored one and returns it. With 100x80 followed by 100x90, the second name is
            // reported. Which member is named therefore depends on manifest order.
            auto [it, fresh] = size.try_emplace(m[1], e.width, e.height);
            if (!fresh && it->second != std::make_pair(e.width, e.height)) {
                mismatched.push_back(e.name);
            }
        }
        // Decided per pattern, not per family: one matching picture is enough to count the pattern
        // as used.
        if (!found) unused.push_back(pattern);
    }
    EXPECT_THAT(mismatched, IsEmpty());
    EXPECT_THAT(unused, IsEmpty()) << "a family pattern that finds no picture";
}

TEST_F(GeneratedAssets, BothGirlsHaveTheSamePictures) {
    // The digit must be followed directly by an underscore, so a name such as char_12_1.png is not
    // taken for girl 1.
    static const std::regex kGirl(R"(^(char_?)([12])(_.*)$)");
    std::vector<std::string> lonely;
    for (const ManifestEntry& e : manifest.entries) {
        std::smatch m;
        if (!std::regex_match(e.name, m, kGirl)) continue;
        // Swaps only the girl's digit: char1_lips_2.png looks for char2_lips_2.png, and the other
        // way round. Since the pictures of both girls pass through here, an extra one on either
        // side is found.
        const std::string twin = m[1].str() + (m[2] == "1" ? "2" : "1") + m[3].str();
        if (manifest.find(twin) == nullptr) lonely.push_back(e.name);
    }
    EXPECT_THAT(lonely, IsEmpty());
}

TEST_F(GeneratedAssets, ParticleFilesHaveEveryKeyAndAListedTexture) {
    // The keys a particle file must hold, no more and no fewer: the loop below checks that each is
    // there, and the equal count then rules out others. A key added to the generated files has to
    // be added here too.
    static const char* kKeys[] = {"maxParticles",
                                  "duration",
                                  "particleLifespan",
                                  "particleLifespanVariance",
                                  "angle",
                                  "angleVariance",
                                  "speed",
                                  "speedVariance",
                                  "gravityx",
                                  "gravityy",
                                  "radialAcceleration",
                                  "radialAccelVariance",
                                  "tangentialAcceleration",
                                  "tangentialAccelVariance",
                                  "startParticleSize",
                                  "startParticleSizeVariance",
                                  "finishParticleSize",
                                  "finishParticleSizeVariance",
                                  "startColorRed",
                                  "startColorGreen",
                                  "startColorBlue",
                                  "startColorAlpha",
                                  "startColorVarianceRed",
                                  "startColorVarianceGreen",
                                  "startColorVarianceBlue",
                                  "startColorVarianceAlpha",
                                  "finishColorRed",
                                  "finishColorGreen",
                                  "finishColorBlue",
                                  "finishColorAlpha",
                                  "finishColorVarianceRed",
                                  "finishColorVarianceGreen",
                                  "finishColorVarianceBlue",
                                  "finishColorVarianceAlpha",
                                  "rotationStart",
                                  "rotationStartVariance",
                                  "rotationEnd",
                                  "rotationEndVariance",
                                  "sourcePositionx",
                                  "sourcePositiony",
                                  "sourcePositionVariancex",
                                  "sourcePositionVariancey",
                                  "emitterType",
                                  "maxRadius",
                                  "maxRadiusVariance",
                                  "minRadius",
                                  "minRadiusVariance",
                                  "rotatePerSecond",
                                  "rotatePerSecondVariance",
                                  "blendFuncSource",
                                  "blendFuncDestination",
                                  "positionType",
                                  "textureFileName"};
    // Takes a key and the simple value right after it, with only white space between. Keys whose
    // value is another element, such as a dict or a boolean, are not matched and so are not
    // counted. An empty value still matches.
    static const std::regex kPair(R"(<key>(\w+)</key>\s*<(?:real|integer|string)>([^<]*)<)");
    int files = 0;
    for (const ManifestEntry& e : manifest.entries) {
        if (e.kind != "particle") continue;
        ++files;
        // Kept in a named string because the regex iterator and its matches point into it for the
        // whole loop.
        const std::string text = readFile(kAssetDir + "/" + e.name);
        std::map<std::string, std::string> values;
        for (std::sregex_iterator it(text.begin(), text.end(), kPair), end; it != end; ++it) {
            // A key that occurs twice overwrites its first value and counts once.
            values[(*it)[1]] = (*it)[2];
        }
        for (const char* key : kKeys) EXPECT_TRUE(values.count(key)) << e.name << " lacks " << key;
        // This count has to come before the lookups below, because operator[] on the map inserts a
        // missing key and would change the size.
        EXPECT_EQ(values.size(), std::size(kKeys)) << e.name << " has keys the loader ignores";
        const ManifestEntry* texture = manifest.find(values["textureFileName"]);
        EXPECT_TRUE(texture != nullptr && texture->kind == "picture")
            << e.name << ": texture " << values["textureFileName"] << " is not a listed picture";
        // Endless emitters say -1; a burst lasts a finite, positive time.
        const double duration = std::stod(values["duration"]);
        // -1 is exact in a double, so comparing with == is sound. Zero and other negative values
        // fail.
        EXPECT_TRUE(duration == -1 || duration > 0) << e.name;
    }
    // Without a single particle entry the loop would check nothing and the test would pass
    // emptily.
    EXPECT_GT(files, 0);
}

} // namespace
