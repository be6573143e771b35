// The kit's menus: the began-menu that fires at touch-began without swallowing, the panel
// that fires on release without swallowing, and btnAdd's plain one-item menu.

#include "ShellTestSupport.hpp"

#include "kit/KitOpacity.hpp"
#include "kit/MenuPanel.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVBeganMenu.hpp"
#include "kit/NUVButton.hpp"
#include "kit/NUVButtonImage.hpp"
#include "kit/NUVImage.hpp"

#include <cmath>
#include <functional>
#include <limits>

using namespace stagekit;
using shelltest::makeItem;

namespace {

class MenuKitTest : public shelltest::ShellFixture {};

// One touch against a fresh menu: the finger goes down at one point, moves to the other and is
// lifted there.
struct BeganCase {
    const char* name;
    std::function<void(NUVBeganMenu*, Node* holder)> configure;
    Vec2 down;
    Vec2 move;
    int firedAtDown; // callbacks run when the finger went down
};

// The menu acts on touch-began alone, and only if menu, parent and item are visible and the menu
// is enabled at that moment. In all cases the layer behind still receives the whole touch.
TEST_F(MenuKitTest, BeganMenuFiresAtTouchDownAndTheSceneStillGetsTheTouch) {
    const auto nothing = [](NUVBeganMenu*, Node*) {};
    const BeganCase cases[] = {
        {"finger down on the item", nothing, {100, 100}, {150, 150}, 1},
        {"finger down beside the item, then onto it", nothing, {200, 200}, {100, 100}, 0},
        {"disabled menu",
         [](NUVBeganMenu* m, Node*) { m->setEnabled(false); },
         {100, 100},
         {100, 100},
         0},
        {"hidden menu",
         [](NUVBeganMenu* m, Node*) { m->setVisible(false); },
         {100, 100},
         {100, 100},
         0},
        {"inside a hidden parent",
         [](NUVBeganMenu*, Node* h) { h->setVisible(false); },
         {100, 100},
         {100, 100},
         0},
        {"hidden item",
         [](NUVBeganMenu* m, Node*) { m->getChildByTag(1)->setVisible(false); },
         {100, 100},
         {100, 100},
         0},
    };
    for (const BeganCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* holder = Node::create();
        layer->addChild(holder);
        // The menu sits at the origin of a holder at the origin, so the item's own position (100,
        // 100) is also the point to touch.
        NUVBeganMenu* menu =
            NUVBeganMenu::btnAdd(holder, 0, 0, makeItem(layer, 1, {100, 100}), nullptr);
        step(); // the menu registers when it enters the stage
        // The change is made after the menu has registered for touches. The menu therefore has to
        // look at its state when the finger goes down, not only when it enters the stage.
        c.configure(menu, holder);
        // The layer is shared by all cases, so its records are emptied before each touch.
        layer->fired.clear();
        layer->phases.clear();

        touchDown(c.down);
        EXPECT_EQ(static_cast<int>(layer->fired.size()), c.firedAtDown) << "at touch-began";
        touchMove(c.move);
        step();
        touchUp(c.move);
        step();
        // The same count as at touch-began: sliding onto the item in the second case does not fire
        // it, and lifting the finger does not fire the first case again.
        EXPECT_EQ(static_cast<int>(layer->fired.size()), c.firedAtDown) << "nothing on release";
        EXPECT_EQ(layer->phases, (std::vector<std::string>{"began", "moved", "ended"}));
        // The menu must be ready for the next touch even though the finger was lifted away from
        // the item.
        EXPECT_EQ(menu->getState(), Menu::State::Waiting);
        // Removing the holder takes its menu along; a menu left behind would fire at (100, 100) in
        // the next case too and spoil the count.
        layer->removeChild(holder);
    }
}

TEST_F(MenuKitTest, BeganMenuCreatedFromAnArrayHoldsItsItems) {
    NUVArray* items =
        NUVArray::setObjects(makeItem(layer, 1, {100, 100}), makeItem(layer, 2, {200, 100}), NULL);
    NUVBeganMenu* menu = NUVBeganMenu::createWithArray(items);
    // Puts the menu's origin on the window's, so that (200, 100) hits the second item and only its
    // tag is recorded.
    menu->setPosition(0, 0);
    layer->addChild(menu);
    step();
    touchDown({200, 100});
    touchUp({200, 100});
    EXPECT_EQ(layer->fired, std::vector<int>{2});
    EXPECT_EQ(menu->getChildrenCount(), 2u);
}

// The move is handed straight to the menu without a touch-began before it. The menu reports this
// in the log and selects no item.
TEST_F(MenuKitTest, BeganMenuLogsAMoveThatArrivesWhileNotTracking) {
    NUVBeganMenu* menu = NUVBeganMenu::create(makeItem(layer, 1, {100, 100}), nullptr);
    layer->addChild(menu);
    Ref<Touch> touch = Touch::create(7, {0, 0});
    menu->touchMoved(touch.get(), nullptr);
    EXPECT_TRUE(logged("NUVBeganMenu"));
    EXPECT_EQ(menu->getSelectedItem(), nullptr) << "no item is left shown pressed";
}

struct PanelCase {
    const char* name;
    Vec2 down, up;
    std::vector<int> fired;
};

// Here the item fires when the finger is lifted over it, so nothing may be recorded at touch-down.
// A finger that slides off to (250, 250) first fires nothing. Both touches still reach the layer
// with all three phases.
TEST_F(MenuKitTest, MenuPanelFiresOnReleaseAndLetsTheTouchThrough) {
    const PanelCase cases[] = {
        {"tap", {100, 100}, {100, 100}, {1}},
        {"slide off before release", {100, 100}, {250, 250}, {}},
    };
    MenuPanel* panel = MenuPanel::create(makeItem(layer, 1, {100, 100}), nullptr);
    panel->setPosition(0, 0);
    layer->addChild(panel);
    step();
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        layer->fired.clear();
        layer->phases.clear();
        touchDown(c.down);
        EXPECT_TRUE(layer->fired.empty());
        touchMove(c.up);
        touchUp(c.up);
        EXPECT_EQ(layer->fired, c.fired);
        EXPECT_EQ(layer->phases, (std::vector<std::string>{"began", "moved", "ended"}));
    }
}

// Items after the first are dropped, not merely hidden: the menu has one child. The second would
// have stood at x = 100 + 60 = 160, and a tap there runs no callback and falls through to the
// layer.
TEST_F(MenuKitTest, BtnAddShowsOnlyTheFirstItemAndSwallowsItsTouches) {
    MenuItem* first = makeItem(layer, 1, {0, 0});
    Menu* menu = NUVButton::btnAdd(first, layer, 100, 100, makeItem(layer, 2, {60, 0}),
                                   makeItem(layer, 3, {120, 0}), nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    EXPECT_EQ(menu->getChildren()[0].get(), first);
    EXPECT_EQ(menu->getParent(), layer);
    EXPECT_EQ(menu->getPosition(), Vec2(100, 100));
    step();
    // Emptied before both taps, because the final check relies on the layer having seen exactly
    // one of them.
    layer->phases.clear();
    tap({160, 100}); // where the second item would have been
    EXPECT_TRUE(layer->fired.empty());
    tap({100, 100});
    EXPECT_EQ(layer->fired, std::vector<int>{1});
    // The first tap reached the scene; the tap on the item was swallowed by the menu.
    EXPECT_EQ(layer->phases, (std::vector<std::string>{"began", "ended"}));
}

struct AlphaCase {
    float a;
    int opacity;
};

// Fractions are cut off and values above 255 keep their low byte: 300 - 256 = 44, 511 - 256 = 255
// and 256 gives 0. Negative values give 0 and do not wrap, NaN gives 0, and the huge 1e12 gives
// 255. The menu, item and node setters must all agree with this one conversion.
TEST_F(MenuKitTest, AlphaIsConvertedToAnUnsignedByte) {
    const AlphaCase cases[] = {
        {255, 255},    {0, 0},
        {-1, 0},       {-300, 0},
        {100.9f, 100}, {256, 0},
        {300, 44},     {511, 255},
        {1e12f, 255},  {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    Menu* menu = NUVButton::btnAdd(makeItem(layer, 1, {0, 0}), layer, 0, 0);
    auto* item = static_cast<MenuItem*>(menu->getChildren()[0].get());
    Node* node = Node::create();
    for (const AlphaCase& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(kit::opacityFromAlpha(c.a), c.opacity);
        NUVButton::applyAlpha(menu, c.a);
        EXPECT_EQ(menu->getOpacity(), c.opacity);
        EXPECT_EQ(item->getOpacity(), c.opacity) << "a menu passes its opacity on";
        // The menu has just passed the expected opacity down to the item. Setting another value in
        // between makes sure that the next check sees the work of the item's own setter.
        NUVButtonImage::applyAlpha(item, 17);
        NUVButtonImage::applyAlpha(item, c.a);
        EXPECT_EQ(item->getOpacity(), c.opacity);
        NUVImage::applyAlpha(node, c.a);
        // Reading back gives the stored byte on the scale of 0 to 255 and not the number passed
        // in: after 300 it is 44.
        EXPECT_FLOAT_EQ(NUVImage::fetchAlpha(node), static_cast<float>(c.opacity));
    }
}

} // namespace
