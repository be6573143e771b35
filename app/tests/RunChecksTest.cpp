// The checks before the first frame: a run whose settings, screenshot or frames could not be
// written is refused at once with the system's reason, and a run that passes finds nothing of
// the checks left behind. The refused paths fail for root too (no permission bits involved).

#include "RunChecks.hpp"

#include "stagekit/core/FileUtils.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdlib.h>

namespace mendora::launcher {
namespace {

namespace fs = std::filesystem;

class RunChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/mendora-run-checks-XXXXXX";
        dir_ = mkdtemp(pattern);
        std::ofstream(dir_ / "file") << "a file where a directory is wanted";
    }
    void TearDown() override {
        stagekit::FileUtils::reset();
        fs::remove_all(dir_);
    }
    // A headless run keeping its settings in data (relative to the scratch directory).
    Options run(const std::string& data) const {
        Options o;
        o.headless = true;
        o.data = (dir_ / data).string();
        stagekit::FileUtils::setWritablePath(o.data);
        return o;
    }
    std::string at(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

struct RefusedCase {
    const char* name;
    const char* data;       // under the scratch directory, or absolute
    const char* screenshot; // "" for none
    const char* framesDir;  // "" for none
    const char* expected;   // the whole line, with {dir} for the scratch directory
};

class RefusedRunTest : public RunChecksTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedRunTest, SaysWhatAndWhy) {
    const RefusedCase& c = GetParam();
    Options o = run(c.data);
    if (*c.screenshot) o.screenshot = c.screenshot[0] == '/' ? c.screenshot : at(c.screenshot);
    if (*c.framesDir) o.framesDir = c.framesDir[0] == '/' ? c.framesDir : at(c.framesDir);
    std::string expected = c.expected;
    if (const auto p = expected.find("{dir}"); p != std::string::npos)
        expected.replace(p, 5, dir_.string());
    EXPECT_EQ(checkBeforeRun(o), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RefusedRunTest,
    ::testing::Values(
        RefusedCase{"DataUnderProc", "/proc/nope", "", "",
                    "cannot use the data directory /proc/nope/: No such file or directory"},
        // There and a directory, but no file can be made in it (root included).
        RefusedCase{"DataWhereNothingCanBeWritten", "/proc", "", "",
                    "cannot use the data directory /proc/: No such file or directory"},
        RefusedCase{"DataUnderAFile", "file/data", "", "",
                    "cannot use the data directory {dir}/file/data/: Not a directory"},
        RefusedCase{"DataIsAFile", "file", "", "",
                    "cannot use the data directory {dir}/file/: File exists"},
        RefusedCase{"ScreenshotInAMissingDirectory", "data", "no-such-dir/shot.png", "",
                    "cannot save the screenshot {dir}/no-such-dir/shot.png: No such file or "
                    "directory"},
        RefusedCase{"ScreenshotIsADirectory", "data", "data", "",
                    "cannot save the screenshot {dir}/data: Is a directory"},
        RefusedCase{"FramesUnderAFile", "data", "", "file/frames",
                    "cannot make {dir}/file/frames: Not a directory"},
        RefusedCase{"FramesWhereNothingCanBeWritten", "data", "", "/proc",
                    "cannot save frames in /proc: No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunChecksTest, APassingRunFindsItsDirectoriesMadeAndNothingElse) {
    Options o = run("data/deeper");
    o.screenshot = at("shot.png");
    o.framesDir = at("frames/film");
    // A temporary that a killed save left is the save's to replace: the check keeps it.
    std::ofstream(at("shot.png.tmp")) << "half a picture";
    EXPECT_EQ(checkBeforeRun(o), "");
    EXPECT_TRUE(fs::is_directory(dir_ / "data/deeper"));
    EXPECT_TRUE(fs::is_empty(dir_ / "data/deeper"));
    EXPECT_TRUE(fs::is_directory(dir_ / "frames/film"));
    EXPECT_TRUE(fs::is_empty(dir_ / "frames/film"));
    EXPECT_FALSE(fs::exists(dir_ / "shot.png"));
    EXPECT_EQ(fs::file_size(dir_ / "shot.png.tmp"), 14u);
}

} // namespace
} // namespace mendora::launcher
