/*
 * Sends touches through the engine to a menu of two items and reads which callbacks fired. Each
 * item reports to the owner layer, which notes the sender's tag, so a list such as {2} means that
 * the second item was activated once. The fixture runs the scene before it adds the menu, so the
 * menu joins a stage that is already live. The remaining tests cover opacity, the layout of a row
 * and a menu that is removed by its own callback.
 */
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/testing/EngineFixture.hpp"

using namespace stagekit;

namespace {

class Owner : public Layer {
public:
    void pressed(Object* sender) { fired.push_back(static_cast<Node*>(sender)->getTag()); }
    std::vector<int> fired;
};

class MenuTest : public harness::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        owner = new Owner();
        owner->init();
        owner->autorelease();
        scene->addChild(owner);
        runScene(scene);
        // Two 40 x 40 items side by side around (100, 100) and (160, 100).
        menu = Menu::create();
        // With the menu at the origin, item positions and touch points share the same coordinates.
        menu->setPosition(0, 0);
        for (int i = 0; i < 2; ++i) {
            MenuItem* item = MenuItem::create(owner, &Owner::pressed);
            item->setContentSize({40, 40});
            // The items cover x 80 to 120 and x 140 to 180, which leaves a gap of 20 between them.
            item->setPosition(100 + 60.0f * i, 100);
            item->setTag(i + 1);
            menu->addChild(item);
        }
        owner->addChild(menu);
    }
    Scene* scene = nullptr;
    Owner* owner = nullptr;
    Menu* menu = nullptr;
};

struct PressCase {
    const char* name;
    Vec2 down, up;
    std::vector<int> fired;
};

// The item under the finger at release counts, not the one first pressed, but the touch must begin
// on an item: from (300, 300) a slide onto item 1 fires nothing. The edge case touches (120, 120),
// the corner of item 1.
TEST_F(MenuTest, ReleaseActivatesTheItemUnderTheFinger) {
    const PressCase cases[] = {
        {"tap on an item", {100, 100}, {100, 100}, {1}},
        {"slide onto the other item", {100, 100}, {160, 100}, {2}},
        {"slide off every item", {100, 100}, {300, 300}, {}},
        {"start beside the items", {300, 300}, {100, 100}, {}},
        {"edge of the content rectangle counts", {120, 120}, {120, 120}, {1}},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        owner->fired.clear();
        touchDown(c.down);
        touchMove(c.up);
        touchUp(c.up);
        EXPECT_EQ(owner->fired, c.fired);
        // Holds for the cases that fire nothing as well: a release off the items must still end
        // the press.
        EXPECT_EQ(menu->getState(), Menu::State::Waiting);
    }
}

TEST_F(MenuTest, RefusesWhenDisabledHiddenOrInsideAHiddenParent) {
    const std::pair<const char*, std::function<void(bool)>> conditions[] = {
        {"menu disabled", [this](bool on) { menu->setEnabled(!on); }},
        {"menu hidden", [this](bool on) { menu->setVisible(!on); }},
        {"ancestor hidden", [this](bool on) { owner->setVisible(!on); }},
        {"item disabled",
         [this](bool on) { static_cast<MenuItem*>(menu->getChildByTag(1))->setEnabled(!on); }},
        {"item hidden", [this](bool on) { menu->getChildByTag(1)->setVisible(!on); }},
    };
    // The second tap, with the condition lifted, shows that the first was refused for that reason
    // and did not simply miss.
    for (const auto& [name, apply] : conditions) {
        SCOPED_TRACE(name);
        owner->fired.clear();
        apply(true);
        tap({100, 100});
        EXPECT_TRUE(owner->fired.empty());
        apply(false);
        tap({100, 100});
        EXPECT_EQ(owner->fired, std::vector<int>{1});
    }
}

TEST_F(MenuTest, ItemsHitTestInTheirOwnScaledSpace) {
    menu->getChildByTag(1)->setScale(0.5f); // now 20 x 20 around (100, 100)
    // The item now covers x 90 to 110, so 115 misses although it lies inside the unscaled 80 to
    // 120, and 109 hits.
    tap({115, 100});
    EXPECT_TRUE(owner->fired.empty());
    tap({109, 100});
    EXPECT_EQ(owner->fired, std::vector<int>{1});
}

TEST_F(MenuTest, OpacityReachesTheItems) {
    menu->setOpacity(100);
    EXPECT_EQ(menu->getChildByTag(2)->getOpacity(), 100);
}

TEST_F(MenuTest, AlignsItemsInARowCentredOnTheOrigin) {
    // The row is 40 + 10 + 40 = 90 wide and runs from -45 to 45, which puts the centres at -25 and
    // 25.
    menu->alignItemsHorizontallyWithPadding(10);
    EXPECT_EQ(menu->getChildByTag(1)->getPosition(), Vec2(-25, 0));
    EXPECT_EQ(menu->getChildByTag(2)->getPosition(), Vec2(25, 0));
}

TEST_F(MenuTest, RemovingTheMenuFromItsOwnCallbackIsSafe) {
    struct Remover : Owner {
        void pressed(Object* sender) {
            // The sender's parent is the menu, so it leaves the stage while it is still handling
            // the touch that led here.
            static_cast<Node*>(sender)->getParent()->removeFromParentAndCleanup(true);
        }
    };
    auto* remover = new Remover();
    remover->init();
    remover->autorelease();
    // Added to the scene and not to the owner, whose only child is then the menu; that is why the
    // count below must be 0.
    scene->addChild(remover);
    static_cast<MenuItem*>(menu->getChildByTag(1))->setTarget(remover, &Remover::pressed);
    tap({100, 100});
    step();
    EXPECT_EQ(owner->getChildrenCount(), 0u);
}

} // namespace
