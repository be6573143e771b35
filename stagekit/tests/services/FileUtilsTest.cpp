/*
 * Checks where the engine puts its writable data, where it finds assets, how it reads files, and
 * that message boxes are logged as well as shown. Each fixture test starts with the path overrides
 * cleared, so the environment decides until the test sets an override itself. The environment is
 * process-wide, so it is changed through a scope guard that puts the old value back. Expected
 * directories are built from the test's own base directory and end with a separator.
 */
#include "ServicesFixture.hpp"
#include "stagekit/services/Platform.hpp"

#include <cstdlib>
#include <filesystem>

namespace stagekit::services_test {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the scope, restoring the old value afterwards.
class ScopedEnv {
public:
    // The name is kept as a pointer, not copied, so it must outlive the object; the literals
    // passed here do. A null value unsets the variable for the scope. The old value is copied
    // first, because setenv may invalidate the pointer that getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        // Tells a variable that was unset from one set to an empty string, since old_ is empty in
        // both cases. Without it the destructor would leave behind an empty variable that did not
        // exist before.
        had_ = std::getenv(name) != nullptr;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

class FileUtilsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        FileUtils::reset(); // no overrides: the environment decides
        // For a path such as /t/data/ the first parent_path() drops only the trailing separator
        // and the second steps up to /t.
        base = fs::path(dataPath("")).parent_path().parent_path();
    }
    fs::path base;
};

// One row of the table: a null variable is unset for the test, which is not the same as being set
// to an empty string.
struct WritableCase {
    const char* name;
    const char* dataDir;  // $MENDORA_DATA_DIR, relative to the test's directory
    const char* xdg;      // $XDG_DATA_HOME
    const char* home;     // $HOME
    const char* expected; // relative to the test's directory
};

class WritablePathTest : public FileUtilsTest,
                         public ::testing::WithParamInterface<WritableCase> {};

TEST_P(WritablePathTest, IsChosenInOrderCreatedAndEndsWithASeparator) {
    const WritableCase& c = GetParam();
    auto abs = [&](const char* p) { return p ? (base / p).string() : std::string(); };
    const std::string dataDir = abs(c.dataDir), xdg = abs(c.xdg), home = abs(c.home);
    // abs() turns null into an empty string, so the case's own pointer is tested again to pass
    // null on and have the variable unset.
    ScopedEnv e1("MENDORA_DATA_DIR", c.dataDir ? dataDir.c_str() : nullptr);
    ScopedEnv e2("XDG_DATA_HOME", c.xdg ? xdg.c_str() : nullptr);
    ScopedEnv e3("HOME", c.home ? home.c_str() : nullptr);
    const std::string path = FileUtils::getWritablePath();
    EXPECT_EQ(path, (base / c.expected).string() + "/");
    // Nothing in this test makes the directory, so getWritablePath() has to create it, parents
    // included: home/.local/share/mendora is four levels deep.
    EXPECT_TRUE(fs::is_directory(path));
}

// Each row also sets the variables of lower priority, so it shows which one wins. With xdg and
// home both set, the result is xdg/mendora/; only the override is used as it stands, with no
// folder added.
INSTANTIATE_TEST_SUITE_P(
    Environment, WritablePathTest,
    ::testing::Values(WritableCase{"Override", "custom", "xdg", "home", "custom"},
                      WritableCase{"Xdg", nullptr, "xdg", "home", "xdg/mendora"},
                      WritableCase{"Home", nullptr, nullptr, "home", "home/.local/share/mendora"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileUtilsTest, SetWritablePathWinsOverTheEnvironmentAndGetsASeparator) {
    // The temporary path lives until the end of this statement, which is long enough because
    // setenv copies the value.
    ScopedEnv env("MENDORA_DATA_DIR", (base / "env").c_str());
    FileUtils::setWritablePath((base / "set").string());
    EXPECT_EQ(FileUtils::getWritablePath(), (base / "set").string() + "/");
}

TEST_F(FileUtilsTest, AssetDirectoryComesFromTheOverrideThenTheEnvironment) {
    ScopedEnv env("MENDORA_ASSETS", (base / "env-assets").c_str());
    EXPECT_EQ(FileUtils::assetDirectory(), (base / "env-assets").string() + "/");
    FileUtils::setAssetDirectory((base / "assets").string());
    EXPECT_EQ(FileUtils::assetDirectory(), (base / "assets").string() + "/");
    // A relative name is joined to the asset directory although this test never writes such a
    // file; an absolute path comes back unchanged.
    EXPECT_EQ(FileUtils::fullPathForFilename("Button.m4a"), (base / "assets/Button.m4a").string());
    EXPECT_EQ(FileUtils::fullPathForFilename("/abs/x.png"), "/abs/x.png");
}

TEST_F(FileUtilsTest, ReadFileHonoursItsBoundAndExistenceMeansARegularFile) {
    FileUtils::setAssetDirectory((base / "assets").string());
    const std::string path = writeAsset("ten.bin", "0123456789");
    EXPECT_TRUE(FileUtils::isFileExist(path));
    EXPECT_FALSE(FileUtils::isFileExist((base / "assets").string()));
    EXPECT_FALSE(FileUtils::isFileExist(path + ".missing"));
    ASSERT_TRUE(FileUtils::readFile(path, 10));
    EXPECT_EQ(FileUtils::readFile(path, 10)->size(), 10u);
    // The bound is inclusive and never truncates: ten bytes pass with a limit of 10, and with 9
    // there is no result at all.
    EXPECT_FALSE(FileUtils::readFile(path, 9));
    EXPECT_FALSE(FileUtils::readFile(path + ".missing", 100));
    // An empty file is a successful read of zero bytes, distinct from the empty result of a
    // failure.
    EXPECT_TRUE(FileUtils::readFile(writeAsset("empty.bin", ""), 0));
}

TEST_F(FileUtilsTest, MessageBoxLogsAndReachesThePresenter) {
    std::vector<std::pair<std::string, std::string>> shown;
    Platform::setMessageBoxPresenter([&](const std::string& title, const std::string& text) {
        shown.emplace_back(title, text);
    });
    Platform::messageBox("AdColony ad Available", "AdColony ad Available");
    // The presenter holds a reference to the local list, so it must be removed before the test
    // ends. The second box then shows that logging does not depend on a presenter.
    Platform::setMessageBoxPresenter({});
    Platform::messageBox("t", "x");
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{
                         {"AdColony ad Available", "AdColony ad Available"}}));
    EXPECT_TRUE(logged("message box: AdColony ad Available: AdColony ad Available"));
    EXPECT_TRUE(logged("message box: t: x"));
}

} // namespace
} // namespace stagekit::services_test
