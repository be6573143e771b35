// What the game preloads while each scene runs: the next scene's pictures with the chosen
// girl's number, both girls' where the girl is chosen, and rows that name real scenes.

#include "shell/ScenePreload.hpp"
#include "app/SceneCatalog.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks the lists picturesAfter returns for a scene name and a girl's number, then the rows of
// nextScenePictures against the scene catalog. Three small helpers search a list by whole name, by
// position and by prefix, and the tests share no state, so they can run in any order.
bool has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
long at(const std::vector<std::string>& list, const std::string& name) {
    // A name not in the list gives the list's size, so it would count as later than every name
    // present.
    return std::find(list.begin(), list.end(), name) - list.begin();
}
bool anyStartsWith(const std::vector<std::string>& list, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
}

struct AfterCase {
    const char* scene;
    int girl;
    const char* present; // a picture that must be preloaded ("" for none)
    const char* absent;  // a prefix that no picture may start with ("" for none)
};

class ScenePreloadTest : public ::testing::TestWithParam<AfterCase> {};

TEST_P(ScenePreloadTest, PreloadsTheNextScenesPictures) {
    const AfterCase& c = GetParam();
    const std::vector<std::string> list = picturesAfter(c.scene, c.girl);
    if (*c.present) {
        EXPECT_TRUE(has(list, c.present)) << c.present;
    }
    // An empty prefix matches every name, so "" must skip the check or any non-empty list would
    // fail.
    if (*c.absent) {
        EXPECT_FALSE(anyStartsWith(list, c.absent)) << c.absent;
    }
    EXPECT_FALSE(anyStartsWith(list, "char%d")) << "every girl number filled in";
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ScenePreloadTest,
    ::testing::Values(AfterCase{"HelloWorld", 1, "level_bg.png", ""},
                      AfterCase{"Limbwick_Phase1", 2, "char2_eye_ani_L_6.png", "char1_"},
                      AfterCase{"Limbwick_Phase2", 1, "char1_eye_ani_L_6.png", "char2_"},
                      AfterCase{"NailPolish", 1, "Main_Brush_1.png", ""}));

TEST(ScenePreloadRows, TheChoicePreloadsBothGirlsGirlOneFirst) {
    const std::vector<std::string> list = picturesAfter("Lvel_screen", 1);
    // Both names must be present before their positions are compared: a missing char2_body.png
    // would still pass the order check.
    ASSERT_TRUE(has(list, "char1_body.png"));
    ASSERT_TRUE(has(list, "char2_body.png"));
    EXPECT_LT(at(list, "char1_body.png"), at(list, "char2_body.png"));
    EXPECT_TRUE(has(list, "Background_Ipad.png"));
}

TEST(ScenePreloadRows, NothingAfterTheStudioOrAnUnknownScene) {
    EXPECT_TRUE(picturesAfter("Design", 1).empty());
    EXPECT_TRUE(picturesAfter("NoSuchScene", 1).empty());
}

TEST(ScenePreloadRows, EveryRowNamesScenesOfTheCatalogInTheGamesOrder) {
    for (const NextScenePictures& row : nextScenePictures()) {
        const SceneEntry* from = findScene(row.scene);
        const SceneEntry* to = findScene(row.next);
        ASSERT_NE(from, nullptr) << row.scene;
        ASSERT_NE(to, nullptr) << row.next;
        // Compares addresses, so a row passes only if its next scene is the catalog entry directly
        // after its own.
        EXPECT_EQ(to, from + 1) << row.scene << " leads to the scene after it in the catalog";
        EXPECT_FALSE(row.pictures.empty()) << row.scene;
    }
}

} // namespace
