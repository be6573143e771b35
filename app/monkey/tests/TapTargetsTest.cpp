// The places the storm touches come from whatever the running scene shows.

#include "TapTargets.hpp"

#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/Texture2D.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace mendora::monkey {
namespace {

using stagekit::Rect;

class TapTargetsTest : public stagekit::harness::GLFixture {
protected:
    // A w x h sprite at (x, y) (anchor in the middle) under parent, if any.
    stagekit::Sprite* sprite(stagekit::Node* parent, float x, float y, int w = 20, int h = 10) {
        const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 4), 255);
        stagekit::Sprite* s = stagekit::Sprite::createWithTexture(
            stagekit::Texture2D::createWithRGBA(w, h, pixels.data(), true));
        s->setPosition(x, y);
        if (parent) parent->addChild(s);
        return s;
    }
    static bool found(const std::vector<TapTarget>& targets, Rect box, int weight) {
        return std::any_of(targets.begin(), targets.end(),
                           [&](const TapTarget& t) { return t.box == box && t.weight == weight; });
    }
};

TEST_F(TapTargetsTest, ShownSpritesAndMenuItemsInTheWindow) {
    stagekit::Scene* scene = stagekit::Scene::create();
    sprite(scene, 100, 100);                                  // found
    sprite(scene, 150, 150)->setVisible(false);               // hidden
    sprite(scene, 10000, 10000);                              // parked far away
    sprite(scene, 315, 200);                                  // half out: clipped
    stagekit::Sprite* clear = sprite(scene, 50, 400, 40, 40); // transparent, its child shows
    clear->setOpacity(0);
    sprite(clear, 20, 20, 10, 10);
    stagekit::Node* hidden = stagekit::Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden);
    sprite(hidden, 200, 200); // under a hidden parent
    stagekit::Node* scaled = stagekit::Node::create();
    scaled->setScale(2);
    scene->addChild(scaled);
    sprite(scaled, 100, 50); // at (200, 100), 40 x 20

    stagekit::MenuItem* on =
        stagekit::MenuItemSprite::create(sprite(nullptr, 0, 0, 30, 30), nullptr);
    stagekit::MenuItem* off =
        stagekit::MenuItemSprite::create(sprite(nullptr, 0, 0, 30, 30), nullptr);
    off->setEnabled(false);
    stagekit::Menu* menu = stagekit::Menu::createWithItems({on, off});
    menu->setPosition({0, 0});
    on->setPosition(60, 300);
    off->setPosition(120, 300);
    scene->addChild(menu);
    runScene(scene);
    step();

    const std::vector<TapTarget> targets = findTapTargets(scene);
    EXPECT_EQ(targets.size(), 6u);
    EXPECT_TRUE(found(targets, {90, 95, 20, 10}, 1));
    EXPECT_TRUE(found(targets, {305, 195, 15, 10}, 1));
    EXPECT_TRUE(found(targets, {45, 395, 10, 10}, 1));
    EXPECT_TRUE(found(targets, {180, 90, 40, 20}, 1));
    // The items, not their pictures; enabled ones draw more taps.
    EXPECT_TRUE(found(targets, {45, 285, 30, 30}, 6));
    EXPECT_TRUE(found(targets, {105, 285, 30, 30}, 1));
}

} // namespace
} // namespace mendora::monkey
