// The plaster designer in the second treatment scene, through touches: each of the two
// plasters opens its board from its place once it is on the patient, the tick bakes it onto
// the patient and gives the tray back, the baked plaster reopens the board; the knife's cut
// sends the knife back through the scene's put-back while the board stays.

#include "Phase2Fixture.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TextureCache.hpp"

using namespace stagekit;

namespace phase2_test {
namespace {

class DesignerTest : public Phase2Fixture {
protected:
    void SetUp() override {
        Phase2Fixture::SetUp();
        start();
    }
};

struct PlasterRow {
    int number;
    Phase2Tools::Flag Phase2Tools::*ready;
    Sprite* Phase2Board::*place;
    // The thumb's nail shows healed once its plaster's board has opened.
    bool healsNail;
};
// The baked plaster stands a point right of its place.
constexpr float kBakedRight = 1;
// A touch on nothing the scene tests.
const Vec2 kNowhere = at(650, 520);

const PlasterRow kPlasters[] = {
    {1, &Phase2Tools::thumbPlasterReady, &Phase2Board::thumbPlaster, true},
    {2, &Phase2Tools::legPlasterReady, &Phase2Board::legPlaster, false},
};

TEST_F(DesignerTest, EachPlasterOpensBakesAndReopens) {
    for (const PlasterRow& row : kPlasters) {
        SCOPED_TRACE(row.number);
        start();
        // Looked up once the scene runs: a scene switch drops the textures nothing shows.
        Texture2D* healed = TextureCache::getInstance()->addImage("Thumb_Nail2.png");
        ASSERT_NE(healed, nullptr);
        Sprite* place = board().*row.place;
        const Vec2 at = place->getPosition();
        // Before the plaster is on, its place takes no tap.
        tap(at);
        EXPECT_FALSE(phase->designer->designerOpen());

        tools().*row.ready = 1;
        place->setVisible(true);
        tap(at);
        ASSERT_TRUE(phase->designer->designerOpen());
        EXPECT_EQ(phase->designer->plasterChoice(), row.number);
        EXPECT_FALSE(place->isVisible());
        EXPECT_TRUE(phase->frameFrozen());
        EXPECT_EQ(board().thumbNail->getTexture() == healed, row.healsNail);

        advance(1.6f);
        phase->designer->RightAction(nullptr);
        const Sprite* baked = phase->designer->plaster(row.number)->baked.get();
        EXPECT_TRUE(baked->isVisible());
        EXPECT_EQ(baked->getParent(), phase->legLayer);
        EXPECT_NEAR(baked->getPositionX(), at.x + kBakedRight, 0.01f);
        EXPECT_NEAR(baked->getPositionY(), at.y, 0.01f);
        EXPECT_FALSE(place->isVisible());
        EXPECT_TRUE(phase->frameFrozen());
        advance(1.05f);
        EXPECT_FALSE(phase->frameFrozen()) << "the tray is back after the buttons slid out";
        clearLog();
        tap(kNowhere);
        EXPECT_TRUE(logged("Status : 0"));

        advance(0.3f);
        tap(baked->getPosition());
        EXPECT_TRUE(phase->designer->designerOpen()) << "the baked plaster reopens its board";
        EXPECT_EQ(phase->designer->plasterChoice(), row.number);
    }
}

TEST_F(DesignerTest, TheKnifesCutSendsItBackAndTheBoardStays) {
    tools().thumbPlasterReady = 1;
    board().thumbPlaster->setVisible(true);
    tap(board().thumbPlaster->getPosition());
    advance(1.6f);
    const Vec2 button = phase->designer->knifeMenu()->getPosition();
    // The knife button fires as the touch begins; the same finger then drags the knife.
    touchDown(button);
    ASSERT_TRUE(phase->designer->knifeMode());
    const Vec2 surface = phase->designer->plaster(1)->surface->getPosition();
    mark();
    for (int i = 0; i < 51; ++i) touchMove({surface.x - 3 + (i % 2 ? 0.5f : 0), surface.y - 50});
    EXPECT_TRUE(phase->designer->plaster(1)->cut);
    EXPECT_FALSE(phase->designer->knifeMode());
    EXPECT_TRUE(playedFile("Partical.m4a"));
    advance(0.6f);
    EXPECT_FALSE(board().plasterKnife->isVisible());
    EXPECT_TRUE(phase->designer->knifeMenu()->isVisible());
    EXPECT_TRUE(playedFile("palce back all tools sound.m4a"));
    touchUp({surface.x, surface.y - 50});
    EXPECT_TRUE(phase->designer->designerOpen());
    EXPECT_TRUE(phase->frameFrozen());
}

} // namespace
} // namespace phase2_test
