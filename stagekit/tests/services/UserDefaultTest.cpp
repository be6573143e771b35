/*
 * Checks the settings store through its public calls and through the file it leaves behind. The
 * tests set values, flush, drop the in-memory store and read again, so that what comes back can
 * only have come from disk. Others plant a damaged file, a directory, a pipe or a link at the
 * settings path before the store loads, then look at the defaults returned, the log lines and the
 * file after the next flush. A setter alone does not reach the file, so the order set, flush,
 * relaunch matters throughout.
 */
#include "stagekit/services/UserDefault.hpp"
#include "ServicesFixture.hpp"
#include "services/SettingsFile.hpp"
#include "stagekit/core/AtomicFile.hpp"
#include "stagekit/core/Director.hpp"

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace stagekit::services_test {
namespace {

class UserDefaultTest : public ServicesFixture {
protected:
    std::string settingsPath() const { return dataPath(UserDefault::kFileName); }
    std::string readSettingsFile() const {
        std::ifstream in(settingsPath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Drops the in-memory store, as a new process would start.
    static UserDefault* relaunch() {
        // The pointer obtained before the reset belongs to the old store, so tests use the one
        // returned here from then on.
        Director::reset();
        return UserDefault::getInstance();
    }
};

TEST_F(UserDefaultTest, EveryTypeRoundTripsThroughTheFile) {
    // Tab separates the fields of a settings line and newline ends it, so these characters, and
    // the backslash that escapes them, must be escaped on writing. The last two bytes are one
    // UTF-8 letter and must come back unchanged.
    const std::string awkward = "tab\there\nnew line\\back\rslash \xC3\xA9";
    UserDefault* ud = UserDefault::getInstance();
    ud->setFloatForKey("Scale_Ratio", 0.9f);
    ud->setBoolForKey("Ad_Gravity_Bottom", true);
    ud->setBoolForKey("isAdColonyAdAvailable", false);
    // The smallest 32-bit int is written as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    ud->setIntegerForKey("count", -2147483647 - 1);
    ud->setDoubleForKey("precise", 0.1);
    ud->setStringForKey("text", awkward);
    // Keys need the same escaping as values: written raw, this tab would start a new field and
    // this newline a new line.
    ud->setStringForKey("key\twith=odd\nchars", "v");
    ud->setStringForKey("empty", "");
    ASSERT_TRUE(ud->flush());

    ud = relaunch();
    // The comparison is exact, so the text in the file must carry enough digits to give back the
    // same float.
    EXPECT_EQ(ud->getFloatForKey("Scale_Ratio"), 0.9f);
    EXPECT_TRUE(ud->getBoolForKey("Ad_Gravity_Bottom", false));
    EXPECT_FALSE(ud->getBoolForKey("isAdColonyAdAvailable", true));
    EXPECT_EQ(ud->getIntegerForKey("count"), -2147483647 - 1);
    EXPECT_EQ(ud->getDoubleForKey("precise"), 0.1);
    EXPECT_EQ(ud->getStringForKey("text"), awkward);
    EXPECT_EQ(ud->getStringForKey("key\twith=odd\nchars"), "v");
    // The non-empty default tells a stored empty string from a missing key.
    EXPECT_EQ(ud->getStringForKey("empty", "default"), "");
    EXPECT_FALSE(logged("settings"));
}

TEST_F(UserDefaultTest, MissingKeysAndOtherTypesGiveTheDefault) {
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_TRUE(ud->getBoolForKey("nothing", true));
    EXPECT_EQ(ud->getIntegerForKey("nothing", 7), 7);
    EXPECT_EQ(ud->getFloatForKey("nothing", 1.5f), 1.5f);
    EXPECT_EQ(ud->getDoubleForKey("nothing", 2.5), 2.5);
    EXPECT_EQ(ud->getStringForKey("nothing", "x"), "x");
    // 2.75 is exact in binary, so it equals the double 2.75, while the integer read gives 2 by
    // truncation where rounding would give 3.
    ud->setFloatForKey("f", 2.75f);
    ud->setStringForKey("s", "12");
    // Numbers convert among themselves; a string is not a number.
    EXPECT_EQ(ud->getIntegerForKey("f"), 2);
    EXPECT_EQ(ud->getDoubleForKey("f"), 2.75);
    EXPECT_TRUE(ud->getBoolForKey("f"));
    EXPECT_EQ(ud->getIntegerForKey("s", -1), -1);
    EXPECT_EQ(ud->getStringForKey("f", "none"), "none");
}

TEST_F(UserDefaultTest, UnflushedWritesAreNotStored) {
    // Passes only if neither the setter nor the reset writes the file.
    UserDefault::getInstance()->setBoolForKey("a", true);
    EXPECT_FALSE(relaunch()->getBoolForKey("a", false));
}

// The name becomes the suffix of the generated test name, so it must be unique and made of letters
// and digits.
struct CorruptCase {
    const char* name;
    std::string content;
};

// The parameter interface adds GetParam() without a second Test base beside the one the fixture
// already has.
class CorruptSettingsTest : public UserDefaultTest,
                            public ::testing::WithParamInterface<CorruptCase> {};

// The inner block closes the stream first, so the whole content is on disk before the store reads
// it.
TEST_P(CorruptSettingsTest, ReadsAsEmptyWithALogLineAndIsReplacedByTheNextFlush) {
    { std::ofstream(settingsPath(), std::ios::binary) << GetParam().content; }
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getFloatForKey("Scale_Ratio", -1), -1);
    EXPECT_EQ(countLogged("settings file"), 1);
    ud->setFloatForKey("Scale_Ratio", 1.0f);
    ASSERT_TRUE(ud->flush());
    // Comparing the whole file shows that nothing of the damaged content survives: the header,
    // then key, type letter and value separated by tabs.
    EXPECT_EQ(readSettingsFile(), "mendora-settings 1\nScale_Ratio\tf\t1\n");
    EXPECT_EQ(relaunch()->getFloatForKey("Scale_Ratio", -1), 1.0f);
}

const std::string kHeader = "mendora-settings 1\n";
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptSettingsTest,
    ::testing::Values(CorruptCase{"Empty", ""}, CorruptCase{"Garbage", "\x89PNG\r\n\x1a\n\0\0"},
                      CorruptCase{"OtherVersion", "mendora-settings 2\n"},
                      CorruptCase{"CutOffLastLine", kHeader + "Scale_Ratio\tf\t0.5"},
                      CorruptCase{"UnknownType", kHeader + "Scale_Ratio\tq\t0.5\n"},
                      CorruptCase{"NotANumber", kHeader + "Scale_Ratio\tf\tabc\n"},
                      CorruptCase{"InfiniteFloat", kHeader + "Scale_Ratio\tf\tinf\n"},
                      CorruptCase{"IntegerOverflow", kHeader + "n\ti\t99999999999\n"},
                      CorruptCase{"BadBool", kHeader + "b\tb\tyes\n"},
                      CorruptCase{"BadEscape", kHeader + "s\ts\ta\\qb\n"},
                      CorruptCase{"TrailingBackslash", kHeader + "s\ts\tab\\\n"},
                      CorruptCase{"EmptyKey", kHeader + "\ts\tx\n"},
                      CorruptCase{"MissingField", kHeader + "s\ts\n"},
                      CorruptCase{"TooLarge", kHeader + std::string(settings::kMaxFileBytes, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDefaultTest, ADirectoryInPlaceOfTheFileReadsAsEmptyAndFlushFailsWithALogLine) {
    // A file cannot be renamed over a directory, so the flush has to fail and report it.
    std::filesystem::create_directories(settingsPath());
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("n", 1);
    EXPECT_FALSE(ud->flush());
    EXPECT_TRUE(logged("settings: cannot replace"));
}

// Something that is no file where the settings belong (a pipe, a link to a device that never
// ends) is not read (a pipe would block the start): one line says so, the game starts with no
// settings, and the next flush puts a file in its place.
TEST_F(UserDefaultTest, APipeOrADeviceInPlaceOfTheFileIsSaidOnceAndReplaced) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"link to /dev/zero",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"link to nowhere",
         [](const std::string& path) { std::filesystem::create_symlink(path + ".gone", path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ended with a regular file at this path, which would make mkfifo or the
        // link creation fail. For a link, this removes the link and not its target.
        std::filesystem::remove(settingsPath());
        c.make(settingsPath());
        // Cleared before the relaunch, so the counts below cover this case's load alone.
        clearLog();
        UserDefault* ud = relaunch();
        EXPECT_EQ(ud->getFloatForKey("Scale_Ratio", -1), -1);
        EXPECT_EQ(countLogged("settings file"), 1);
        EXPECT_EQ(countLogged("is not a regular file; starting with no settings"), 1);
        ud->setFloatForKey("Scale_Ratio", 1.0f);
        ASSERT_TRUE(ud->flush());
        EXPECT_EQ(readSettingsFile(), "mendora-settings 1\nScale_Ratio\tf\t1\n");
        clearLog();
        EXPECT_EQ(relaunch()->getFloatForKey("Scale_Ratio", -1), 1.0f);
        EXPECT_FALSE(logged("settings"));
    }
}

// A process killed after the new file is written but before it replaces the old one leaves
// the old settings whole; the next flush succeeds over the leftover temporary file.
TEST_F(UserDefaultTest, KillBetweenWriteAndRenameLeavesTheOldFile) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setFloatForKey("Scale_Ratio", 1.0f);
    ASSERT_TRUE(ud->flush());
    const std::string before = readSettingsFile();

    // The statement runs in a child process: the hook and the new value stay out of this process's
    // memory, but the files are shared. SIGKILL cannot be caught, so no cleanup runs in the child.
    EXPECT_EXIT(
        {
            AtomicFile::setBeforeRenameHook([] { std::raise(SIGKILL); });
            UserDefault::getInstance()->setFloatForKey("Scale_Ratio", 0.5f);
            UserDefault::getInstance()->flush();
        },
        ::testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(readSettingsFile(), before);
    EXPECT_TRUE(std::filesystem::exists(settingsPath() + ".tmp")); // the child got that far
    // The store in this process still holds 1.0 in memory; without the relaunch the next check
    // would not read the file.
    ud = relaunch();
    EXPECT_EQ(ud->getFloatForKey("Scale_Ratio"), 1.0f);
    EXPECT_FALSE(logged("settings file"));
    ud->setFloatForKey("Scale_Ratio", 0.5f);
    ASSERT_TRUE(ud->flush());
    EXPECT_EQ(relaunch()->getFloatForKey("Scale_Ratio"), 0.5f);
    // The successful flush renamed the temporary file into place, so none is left.
    EXPECT_FALSE(std::filesystem::exists(settingsPath() + ".tmp"));
}

} // namespace
} // namespace stagekit::services_test
