// The atomic writer: a file is replaced whole or not at all, and the temporaries that a killed
// write leaves are removed at the next launch.

#include "stagekit/core/AtomicFile.hpp"
#include "stagekit/core/Application.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace stagekit;
namespace fs = std::filesystem;

namespace {

// Drives the writer in a fresh directory under /tmp for each test and looks at the disk at three
// moments: inside the hook that runs between the filled temporary and the rename, after write has
// returned, and after a child process was killed in that hook. The temporary is the target's path
// plus ".tmp", and write answers with a string that is empty on success. The hook and the writable
// path are set through static calls and outlive a test, so TearDown puts both back. The sweep for
// left-over temporaries is tried by a direct call and through an application's launch.
class AtomicFileTest : public harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/stagekit-atomic-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override {
        // The hook may hold references to locals of a test that has ended, so it must not survive
        // into the next one.
        AtomicFile::setBeforeRenameHook({});
        FileUtils::reset();
        fs::remove_all(dir_);
        EngineFixture::TearDown();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void put(const std::string& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    fs::path dir_;
};

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndLeavesNoTemporary) {
    const std::string file = path("Image_Save.png");
    put(file, "old");
    int renames = 0;
    AtomicFile::setBeforeRenameHook([&] {
        ++renames;
        EXPECT_EQ(read(file), "old") << "the old file stands until the rename";
        // The length 9 is given because the text holds a zero byte: built from the bare literal,
        // the string would stop after the 3 bytes of "new".
        EXPECT_EQ(read(file + ".tmp"), std::string("new\0bytes", 9));
    });
    EXPECT_EQ(AtomicFile::write(file, std::string("new\0bytes", 9)), "");
    // The checks inside the hook prove nothing if it never ran; the count shows that it ran once.
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(read(file), std::string("new\0bytes", 9));
    EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST_F(AtomicFileTest, AFailedWriteSaysWhyAndLeavesNothingBehind) {
    const std::string missing = path("no-such-dir/file.txt");
    const std::string error = AtomicFile::write(missing, "x");
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(missing + ".tmp"));
    // A directory in the file's place: written, but it cannot be replaced.
    fs::create_directories(path("taken"));
    const std::string taken = AtomicFile::write(path("taken"), "x");
    EXPECT_NE(taken.find("cannot replace"), std::string::npos) << taken;
    // Here the temporary did exist when the replacing failed, so write has to delete it on that
    // path too.
    EXPECT_FALSE(fs::exists(path("taken.tmp")));
}

TEST_F(AtomicFileTest, KilledBeforeTheRenameTheOldFileStaysWhole) {
    const std::string file = path("UserDefault.txt");
    put(file, "old settings");
    // The statement runs in a child process: the hook and the kill stay there, while the files it
    // leaves can be read here. SIGKILL cannot be caught, so no clean-up code gets a chance to run.
    EXPECT_EXIT(
        {
            AtomicFile::setBeforeRenameHook([] { std::raise(SIGKILL); });
            AtomicFile::write(file, "new settings");
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(read(file), "old settings");
    EXPECT_EQ(read(file + ".tmp"), "new settings"); // the child got that far
}

TEST_F(AtomicFileTest, RemovesOnlyTheTemporariesOfTheDirectory) {
    for (const char* name : {"UserDefault.txt.tmp", "Image_Save.png.tmp", "UserDefault.txt",
                             "Image_Save.png", "notes.tmpx", ".tmp"})
        put(path(name), "x");
    fs::create_directories(path("folder.tmp"));
    // Two of seven entries go: "notes.tmpx" has another ending, ".tmp" has no name before the
    // suffix, and "folder.tmp" is a directory.
    EXPECT_EQ(AtomicFile::removeStaleTemporaries(dir_.string()), 2);
    EXPECT_FALSE(fs::exists(path("UserDefault.txt.tmp")));
    EXPECT_FALSE(fs::exists(path("Image_Save.png.tmp")));
    for (const char* kept :
         {"UserDefault.txt", "Image_Save.png", "notes.tmpx", ".tmp", "folder.tmp"})
        EXPECT_TRUE(fs::exists(path(kept))) << kept;
    EXPECT_TRUE(logged("removed " + path("Image_Save.png.tmp")));
    // A directory that does not exist counts as nothing removed, not as a failure.
    EXPECT_EQ(AtomicFile::removeStaleTemporaries(path("no-such-dir")), 0);
}

// Does nothing but let the launch succeed, so a change in the directory comes from run() itself.
class EmptyApp : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST_F(AtomicFileTest, TheLaunchClearsTheWritableDirectoryOfTemporaries) {
    // Has to be set before run(), since the launch sweeps whatever directory is the writable one
    // at that time.
    FileUtils::setWritablePath(dir_.string());
    put(path("Image_Save.png.tmp"), "half a picture");
    put(path("Image_Save.png"), "the picture");
    EmptyApp app;
    ASSERT_TRUE(app.run());
    EXPECT_FALSE(fs::exists(path("Image_Save.png.tmp")));
    EXPECT_EQ(read(path("Image_Save.png")), "the picture");
}

} // namespace
