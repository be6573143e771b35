// The game's sources against the generated assets: every picture, sound and particle file that
// Classes/ names (literally, or through a declared pattern) is generated.
#include "AssetFolder.hpp"
#include "AssetScanner.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace mendora::assets;
using ::testing::IsEmpty;

TEST(GameSources, EveryPatternIsDeclared) {
    const ScanResult scan = scanTree(std::string(MENDORA_SOURCE_DIR) + "/Classes");
    EXPECT_THAT(scan.problems, IsEmpty());
}

TEST(GameSources, EveryNamedAssetIsGenerated) {
    const ScanResult scan = scanTree(std::string(MENDORA_SOURCE_DIR) + "/Classes");
    EXPECT_THAT(missingNames(scan.names, listAssets(MENDORA_ASSET_DIR)), IsEmpty());
}
