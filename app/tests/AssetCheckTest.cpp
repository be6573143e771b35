// The launcher's check of the asset directory before the first frame.

#include "AssetCheck.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace mendora::launcher {
namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary root with an assets directory inside. The extra level lets a
// test put files beside the assets, as a build directory has them, or name a sibling that does not
// exist.
class AssetCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's, so the pattern must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/mendora-assetcheck-XXXXXX";
        root_ = mkdtemp(pattern);
        dir_ = root_ / "assets";
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(root_); }
    // A list of n files, of which the first present exist.
    void build(int n, int present) {
        std::ofstream list(dir_ / kAssetListName);
        for (int i = 0; i < n; ++i) {
            // The names hold a space, so the check passes here only if it reads the list by lines
            // and not by words.
            const std::string name = "picture " + std::to_string(i) + ".png";
            list << name << "\n";
            if (i < present) std::ofstream(dir_ / name) << "x";
        }
    }
    std::string dir() const { return dir_.string() + "/"; }
    fs::path root_;
    fs::path dir_;
};

TEST_F(AssetCheckTest, ABuiltDirectoryPassesEvenWithAFewFilesMissing) {
    build(10, 10);
    EXPECT_EQ(checkAssets(dir()), "");
    fs::remove(dir_ / "picture 3.png"); // one missing picture: its own log line later
    EXPECT_EQ(checkAssets(dir()), "");
    build(10, 5);
    EXPECT_EQ(checkAssets(dir()), "");
}

TEST_F(AssetCheckTest, MissingOrUnbuiltDirectoriesStopWithOneLineSayingHowToBuild) {
    struct Case {
        const char* name;
        int listed; // -1: no list at all
        int present;
        const char* says;
    };
    const Case cases[] = {
        {"no list", -1, 0, "holds no built assets (no assets.txt)"},
        {"empty list", 0, 0, "holds only 0 of the 0 files"},
        {"most files missing", 10, 4, "holds only 4 of the 10 files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // build() adds pictures and removes none, so every case starts from an empty directory;
        // otherwise the files of the case before would be counted as present.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // With -1 the directory exists but has no list, which is a different refusal from a list
        // with no entries.
        if (c.listed >= 0) build(c.listed, c.present);
        const std::string line = checkAssets(dir());
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_NE(line.find(dir_.string()), std::string::npos) << "names the directory";
        EXPECT_NE(line.find("--target mendora_assets"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
    }
    // The path is given with a trailing slash and expected without it, directly before "does not
    // exist".
    const std::string missing = checkAssets((root_ / "nowhere/").string());
    EXPECT_NE(missing.find((root_ / "nowhere").string() + " does not exist"), std::string::npos)
        << missing;
}

TEST_F(AssetCheckTest, InsideABuildDirectoryItNamesThatBuild) {
    // An empty CMakeCache.txt in the parent of the assets is enough to mark a build directory. The
    // assets have no list, so the check fails and its advice names root_ as the build to run.
    std::ofstream(root_ / "CMakeCache.txt") << "";
    EXPECT_NE(checkAssets(dir()).find("cmake --build " + root_.string() + " --target"),
              std::string::npos)
        << checkAssets(dir());
}

} // namespace
} // namespace mendora::launcher
