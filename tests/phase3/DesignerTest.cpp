// The third scene's plaster designer through the scene: the first tap on the thumb plaster
// builds and opens the board only once the belt allowed it; the knife's loop starts before
// its button squashes, fades the plaster to nothing before it cuts, stays in the finger after
// the cut (every later move repeats the cut's removals harmlessly) and shows the finger ring
// again; the lifted finger puts the knife back; the tick bakes the drawing onto the thumb.

#include "Phase3Fixture.hpp"

#include "stagekit/core/Layer.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/Texture2D.hpp"
#include "stagekit/services/ParticleSystem.hpp"

#include <optional>

using namespace stagekit;

namespace phase3_test {
namespace {

using P3 = Limbwick_Phase3;
using Rec = RecordingAudioBackend;
using canvas::s;
using canvas::sx;
using canvas::sy;

class DesignerTest : public Phase3Fixture {
protected:
    Phase3Board& b() { return phase->board; }
    PlasterDesigner& d() { return *phase->designer; }
    const PlasterDesigner::Plaster& thumb() { return *d().plaster(1); }
    // The belt has been on the nail: the plaster shows and may be tapped.
    void beltOn() {
        phase->tools.plasterTapAllowed = 1;
        b().thumbPlaster->setVisible(true);
        b().fingerRing->setVisible(false);
    }
    void tap(Vec2 p) {
        touchDown(p);
        touchUp(p);
    }
    // The board up with its buttons slid in.
    void openBoard() {
        beltOn();
        tap(b().thumbPlaster->getPosition());
        ASSERT_TRUE(phase->designerOpen());
        advance(1.5f);
    }
    // Where the finger goes for the knife's box to lie on the plaster's middle.
    Vec2 knifeOnPlaster() const {
        return phase->designer->plaster(1)->surface->getPosition() - Vec2{3, 50};
    }
    // n moves of the finger there, wobbling by a hair so every move is a move.
    void rub(Vec2 p, int n) {
        for (int i = 0; i < n; ++i) touchMove({p.x + (i % 2) * 0.25f, p.y});
    }
};

// Whether the first tap on the plaster builds and opens the board.
struct FirstTapCase {
    const char* name;
    void (*before)(DesignerTest&, Phase3Probe&);
    bool onThePlaster;
    bool opens;
};

const FirstTapCase kFirstTaps[] = {
    {"before_the_belt",
     [](DesignerTest&, Phase3Probe& p) { p.board.thumbPlaster->setVisible(true); }, true, false},
    {"after_the_belt",
     [](DesignerTest&, Phase3Probe& p) {
         p.tools.plasterTapAllowed = 1;
         p.board.thumbPlaster->setVisible(true);
     },
     true, true},
    {"beside_the_plaster",
     [](DesignerTest&, Phase3Probe& p) {
         p.tools.plasterTapAllowed = 1;
         p.board.thumbPlaster->setVisible(true);
     },
     false, false},
    {"xray_viewer_up",
     [](DesignerTest&, Phase3Probe& p) {
         p.tools.plasterTapAllowed = 1;
         p.board.thumbPlaster->setVisible(true);
         p.BTN_XrayAction(nullptr);
     },
     true, false},
};

class FirstTapTest : public DesignerTest, public ::testing::WithParamInterface<FirstTapCase> {};

TEST_P(FirstTapTest, BuildsTheBoardOnlyWhenTheTapIsAllowed) {
    const FirstTapCase& c = GetParam();
    start();
    EXPECT_FALSE(d().built()) << "nothing is built at the scene's set-up";
    c.before(*this, *phase);
    Texture2D* nail = b().fingerNail[1]->getTexture();
    const int buttons = played("Button.m4a");
    const Vec2 plaster = b().thumbPlaster->getPosition();
    touchDown(c.onThePlaster ? plaster : Vec2{plaster.x - 120, plaster.y - 120});
    EXPECT_EQ(d().built(), c.opens);
    EXPECT_EQ(phase->designerOpen(), c.opens);
    EXPECT_EQ(b().thumbPlaster->isVisible(), !c.opens);
    if (c.opens) {
        EXPECT_TRUE(thumb().opened);
        EXPECT_TRUE(thumb().onBoard);
        EXPECT_EQ(played("Button.m4a"), buttons + 1);
        EXPECT_FALSE(trayEnabled(P3::Shower)) << "the frame freezes under the board";
        EXPECT_FALSE(b().hintIndicator->isVisible());
        EXPECT_EQ(b().fingerNail[1]->getTexture(), nail) << "the nail keeps its picture";
        EXPECT_EQ(d().backdrop()->getParent(), phase);
        EXPECT_EQ(thumb().baked->getParent(), phase->legLayer);
        EXPECT_FALSE(thumb().baked->isVisible());
    }
    touchUp(plaster);
}

INSTANTIATE_TEST_SUITE_P(Taps, FirstTapTest, ::testing::ValuesIn(kFirstTaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignerTest, ATouchThatGrabsABigGermOpensNoBoard) {
    start();
    beltOn();
    // A point on the plaster that lies on big germ 1 alone, or on no germ (the germs sit on
    // the thumb, over the plaster).
    const auto onPlaster = [&](bool onGerm) -> std::optional<Vec2> {
        const Rect plaster = b().thumbPlaster->boundingBox();
        for (float fy = 0.95f; fy > 0; fy -= 0.05f)
            for (float fx = 0.95f; fx > 0; fx -= 0.05f) {
                const Vec2 p{plaster.origin.x + fx * plaster.size.width,
                             plaster.origin.y + fy * plaster.size.height};
                const bool germ0 = b().bigGerm[0]->boundingBox().containsPoint(p);
                const bool germ1 = b().bigGerm[1]->boundingBox().containsPoint(p);
                if (!germ0 && germ1 == onGerm) return p;
            }
        return std::nullopt;
    };
    const std::optional<Vec2> p = onPlaster(true), beside = onPlaster(false);
    ASSERT_TRUE(p.has_value());
    ASSERT_TRUE(beside.has_value());
    touchDown(*p);
    EXPECT_EQ(phase->tools.germHeld, 1);
    EXPECT_FALSE(phase->designerOpen());
    touchUp(*p);
    EXPECT_TRUE(trayEnabled(P3::Shower)) << "the germ sprang home and gave the frame back";
    advance(0.6f);
    tap(*beside);
    EXPECT_TRUE(phase->designerOpen()) << "a tap that grabs no germ opens the board";
    EXPECT_FALSE(trayEnabled(P3::Shower));
}

TEST_F(DesignerTest, TheKnifesLoopStartsBeforeItsButtonSquashes) {
    start();
    openBoard();
    const int from = static_cast<int>(audio->calls().size());
    d().ScissorAction(nullptr);
    const int loop = audioIndex(Rec::Op::Play, "Scissor.m4a", from);
    const int button = audioIndex(Rec::Op::Play, "Button.m4a", from);
    ASSERT_GE(loop, 0);
    ASSERT_GE(button, 0);
    EXPECT_LT(loop, button);
    EXPECT_TRUE(audio->calls()[static_cast<std::size_t>(loop)].loop);
    EXPECT_TRUE(b().plasterKnife->isVisible());
}

// The knife's overlapping moves from a full plaster: each fades it by 5, and the move that
// finds it at 0 cuts.
TEST_F(DesignerTest, TheKnifeFadesThePlasterToNothingThenCuts) {
    const struct {
        int moves;
        int opacity;
        bool cut;
    } timeline[] = {{1, 250, false}, {50, 5, false}, {51, 0, false}, {52, 0, true}};
    start();
    openBoard();
    d().ScissorAction(nullptr);
    const Vec2 p = knifeOnPlaster();
    touchDown(p);
    int done = 0;
    for (const auto& row : timeline) {
        SCOPED_TRACE(row.moves);
        rub(p, row.moves - done);
        done = row.moves;
        EXPECT_EQ(thumb().surface->getOpacity(), row.opacity);
        EXPECT_EQ(thumb().cut, row.cut);
        EXPECT_EQ(played("Partical.m4a"), row.cut ? 1 : 0);
        EXPECT_EQ(b().fingerRing->isVisible(), row.cut) << "the ring shows again with the cut";
    }
    EXPECT_NE(b().finishParticle, nullptr);
    EXPECT_EQ(b().finishParticle->getParent(), phase);
    EXPECT_EQ(thumb().boardMask.get(), nullptr);
    EXPECT_EQ(thumb().drawing.get(), nullptr);
    EXPECT_FALSE(thumb().surface->isVisible());
    EXPECT_FALSE(thumb().baked->isVisible());
    touchUp(p);
}

TEST_F(DesignerTest, AfterTheCutTheKnifeStaysInTheFingerUntilItLifts) {
    start();
    openBoard();
    d().ScissorAction(nullptr);
    const Vec2 p = knifeOnPlaster();
    touchDown(p);
    rub(p, 52);
    ASSERT_TRUE(thumb().cut);
    // Every later move over the plaster runs the cut's removals again: they find nothing left.
    b().fingerRing->setVisible(false);
    const Vec2 q{p.x + 20, p.y - 10};
    rub(q, 10);
    EXPECT_TRUE(d().knifeMode());
    EXPECT_NEAR(b().plasterKnife->getPositionX(), q.x, 0.3f);
    EXPECT_EQ(b().plasterKnife->getPositionY(), q.y);
    EXPECT_TRUE(b().fingerRing->isVisible()) << "each repeat shows the ring again";
    EXPECT_EQ(played("Partical.m4a"), 1) << "one burst";
    EXPECT_TRUE(phase->designerOpen());
    touchUp(q);
    EXPECT_FALSE(d().knifeMode());
    advance(1.1f);
    EXPECT_FALSE(b().plasterKnife->isVisible());
    EXPECT_TRUE(d().knifeMenu()->isVisible()) << "the knife button is back";
    EXPECT_TRUE(phase->designerOpen()) << "the board stays up for the tick";
    // The tick leaves the thumb without a plaster, and the cut plaster never reopens.
    d().RightAction(nullptr);
    advance(1.5f);
    EXPECT_FALSE(thumb().baked->isVisible());
    EXPECT_TRUE(trayEnabled(P3::Shower));
    tap(thumb().baked->getPosition());
    EXPECT_FALSE(phase->designerOpen());
}

TEST_F(DesignerTest, TheTickBakesTheDrawingOntoTheThumb) {
    start();
    openBoard();
    d().PencilThumbAction(d().bottle(1));
    const Vec2 on = thumb().stencil->getPosition();
    touchDown({on.x - 40, on.y});
    touchMove({on.x + 40, on.y});
    // A move that does not move stamps nothing more.
    touchMove({on.x + 40, on.y});
    touchUp({on.x + 40, on.y});
    const Color4B paint =
        texturePixel(thumb().drawing.get(), static_cast<int>(on.x), static_cast<int>(on.y));
    EXPECT_EQ(paint.a, 255);
    EXPECT_EQ(
        texturePixel(thumb().drawing.get(), static_cast<int>(on.x + 60), static_cast<int>(on.y)).a,
        0)
        << "nothing beyond the finger";
    d().RightAction(nullptr);
    EXPECT_FALSE(phase->designerOpen());
    Sprite* baked = thumb().baked.get();
    EXPECT_TRUE(baked->isVisible());
    EXPECT_EQ(baked->getParent(), phase->legLayer);
    EXPECT_EQ(baked->getPosition(), b().thumbPlaster->getPosition());
    EXPECT_FLOAT_EQ(baked->getScaleX(), 1.2f * sx);
    EXPECT_FLOAT_EQ(baked->getScaleY(), 1.05f * sy);
    EXPECT_FALSE(baked->isFlipY());
    EXPECT_FALSE(trayEnabled(P3::Shower)) << "frozen until the board has gone";
    advance(1.5f);
    EXPECT_TRUE(trayEnabled(P3::Shower));
    // The baked plaster reopens the board.
    tap(baked->getPosition());
    EXPECT_TRUE(phase->designerOpen());
    EXPECT_EQ(thumb().surface->getTexture(), baked->getTexture());
}

} // namespace
} // namespace phase3_test
