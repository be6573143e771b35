// The scenes go to one another by name: every name a scene asks for is a scene of the game's
// catalog, of that class; a switch makes whatever the table in use holds under the name (the
// choice knows no other scene's class); a name the table lacks is said in the log and gives an
// empty scene, so the switch still has somewhere to go.

#include "common/SceneNavigation.hpp"
#include "TitleFixture.hpp"
#include "app/SceneCatalog.hpp"
#include "phase1/Limbwick_Phase1.hpp"
#include "phase2/Limbwick_Phase2.hpp"
#include "phase3/Limbwick_Phase3.hpp"
#include "salon/NailPolish.hpp"
#include "shell/HelloWorldScene.hpp"
#include "shell/Lvel_screen.hpp"
#include "studio/Design.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Scene.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

using namespace stagekit;

namespace title_test {
namespace {

// Puts the game's catalog back in use whatever a test put in use.
class NavigationFixture : public SceneFixture {
protected:
    void TearDown() override {
        useSceneCatalog();
        SceneFixture::TearDown();
    }

public:
    // Whether the running scene (not a transition) holds a layer of type T.
    template <class T>
    bool runs() const {
        return runningLayer<T>() != nullptr;
    }
};

// --- every name a scene asks for -------------------------------------------------------------

struct NameCase {
    const char* label;
    std::string_view name;
    bool (NavigationFixture::*runs)() const; // the scene of that name runs
};
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.label;
}

class NameTest : public NavigationFixture, public ::testing::WithParamInterface<NameCase> {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        // The scenes after the choice need the generated pictures to build their boards.
        FileUtils::setAssetDirectory(std::string(MENDORA_ASSET_DIR) + "/");
    }
};

TEST_P(NameTest, IsASceneOfTheCatalogOfThatClass) {
    const NameCase& c = GetParam();
    const SceneEntry* entry = findScene(c.name);
    ASSERT_NE(entry, nullptr) << "the catalog has no row called " << c.name;
    runScene(SceneNavigation::scene(c.name));
    step();
    EXPECT_TRUE((this->*c.runs)());
    EXPECT_FALSE(logged("no scene called"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameTest,
    ::testing::Values(NameCase{"Title", scene_names::kTitle, &NavigationFixture::runs<HelloWorld>},
                      NameCase{"Choice", scene_names::kChoice,
                               &NavigationFixture::runs<Lvel_screen>},
                      NameCase{"FirstTreatment", scene_names::kFirstTreatment,
                               &NavigationFixture::runs<Limbwick_Phase1>},
                      NameCase{"SecondTreatment", scene_names::kSecondTreatment,
                               &NavigationFixture::runs<Limbwick_Phase2>},
                      NameCase{"ThirdTreatment", scene_names::kThirdTreatment,
                               &NavigationFixture::runs<Limbwick_Phase3>},
                      NameCase{"Salon", scene_names::kSalon, &NavigationFixture::runs<NailPolish>},
                      NameCase{"Studio", scene_names::kStudio, &NavigationFixture::runs<Design>}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

// --- a switch makes what the table in use holds ----------------------------------------------

// Stand-ins for the scenes the choice goes to: empty scenes told apart by their tag.
constexpr int kStandInTitle = 501;
constexpr int kStandInTreatment = 502;
template <int Tag>
Scene* standIn() {
    Scene* scene = Scene::create();
    scene->setTag(Tag);
    return scene;
}
// The choice itself and stand-ins under the names it asks for.
const SceneEntry kStandIns[] = {
    {"Lvel_screen", &Lvel_screen::scene},
    {"HelloWorld", &standIn<kStandInTitle>},
    {"Limbwick_Phase1", &standIn<kStandInTreatment>},
};

struct SwitchCase {
    const char* label;
    void (Lvel_screen::*leave)();
    float arrives; // seconds until the next scene runs
    int tag;       // the stand-in that runs then
};
void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << c.label;
}

class SwitchTest : public NavigationFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, TheChoiceGoesWhereTheTableSays) {
    const SwitchCase& c = GetParam();
    SceneNavigation::use(kStandIns);
    Lvel_screen* choice = start<Lvel_screen>();
    ASSERT_NE(choice, nullptr);
    (choice->*c.leave)();
    advance(c.arrives);
    Scene* running = runningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->getTag(), c.tag);
    EXPECT_FALSE(logged("no scene called"));
}

INSTANTIATE_TEST_SUITE_P(
    Choice, SwitchTest,
    ::testing::Values(
        SwitchCase{"OnToTheTreatment", &Lvel_screen::Phase_Area, 0.3f, kStandInTreatment},
        SwitchCase{"BackKeyToTheTitle", &Lvel_screen::keyBackClicked, 0.05f, kStandInTitle},
        SwitchCase{"BackButtonToTheTitle", &Lvel_screen::Replace_scene, 0.05f, kStandInTitle}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.label); });

// --- a name the table lacks ------------------------------------------------------------------

TEST_F(NavigationFixture, ANameTheTableLacksGivesAnEmptySceneAndSaysSo) {
    struct Case {
        const char* label;
        std::span<const SceneEntry> table;
        std::string_view name;
    };
    const Case cases[] = {
        {"a name the catalog lacks", sceneCatalog(), "Limbwick_Phase4"},
        {"no table in use", {}, scene_names::kChoice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        clearLog();
        SceneNavigation::use(c.table);
        EXPECT_EQ(SceneNavigation::find(c.name), nullptr);
        Scene* scene = SceneNavigation::scene(c.name);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->getChildren().empty());
        EXPECT_TRUE(logged("no scene called " + std::string(c.name) +
                           " in the scene table: an empty scene instead"));
        // The switch goes through, to the empty scene.
        runScene(scene);
        step();
        EXPECT_EQ(runningScene(), scene);
    }
}

} // namespace
} // namespace title_test
