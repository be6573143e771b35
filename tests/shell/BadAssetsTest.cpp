// Pictures and sounds that are missing or broken: the game goes on without them and says so
// once per file, however often it asks for one (both pictures of a tray button, every play
// of a sound).

#include "LauncherFixture.hpp"

#include <fstream>
#include <string>

namespace {

using launcher_test::readFile;
namespace fs = std::filesystem;

using BadAssets = launcher_test::LauncherFixture;

// How many lines of the log name file.
int linesNaming(const std::string& log, const std::string& file) {
    int n = 0;
    std::size_t start = 0;
    while (start < log.size()) {
        std::size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        if (log.compare(start, end - start, "") != 0 &&
            log.substr(start, end - start).find(file) != std::string::npos)
            ++n;
        start = end + 1;
    }
    return n;
}

TEST_F(BadAssets, EachMissingOrBrokenFileIsSaidOnce) {
    // The generated assets, each linked, but for the bad ones.
    const fs::path assets = dir / "assets";
    fs::create_directories(assets);
    const std::string missing[] = {"BTN_Ice.png", "Button.m4a"};
    const std::string broken[] = {"BTN_Spray.png", "Shower.m4a"};
    for (const fs::directory_entry& e : fs::directory_iterator(MENDORA_ASSET_DIR)) {
        const std::string name = e.path().filename().string();
        if (name == missing[0] || name == missing[1]) continue;
        if (name == broken[0] || name == broken[1]) {
            // Cut off after its first hundred bytes.
            std::ifstream in(e.path(), std::ios::binary);
            std::string head(100, '\0');
            in.read(head.data(), 100);
            std::ofstream(assets / name, std::ios::binary) << head;
            continue;
        }
        fs::create_symlink(e.path(), assets / name);
    }
    // The shower picked up three times, each with "Button.m4a" and its looping "Shower.m4a".
    std::ofstream script(dir / "script.txt");
    for (double t : {1.5, 3.0, 4.5})
        script << t << " down 0 87.5 37.5\n"
               << t + 0.1 << " move 0 100 150\n"
               << t + 0.2 << " up 0 100 150\n";
    script.close();
    ASSERT_EQ(run("--scene Limbwick_Phase1 --seconds 6.5 --input \"" +
                  (dir / "script.txt").string() + "\" --assets \"" + assets.string() + "\""),
              0);
    const std::string log = readFile(dir / "log.txt");
    for (const std::string& file : missing)
        EXPECT_EQ(linesNaming(log, file), 1) << file << "\n" << log;
    for (const std::string& file : broken)
        EXPECT_EQ(linesNaming(log, file), 1) << file << "\n" << log;
}

} // namespace
