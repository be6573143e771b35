// A moving still layer shows one copy of its children while they hold still among
// themselves, however the node around it moves: the frame is the frame its children draw,
// up to the second filtering at the edges. A change shows in that very frame; what it cannot
// copy it draws as it is; frames drawn on demand show what frames drawn every time show; the
// copy hides what lies under its opaque part; and a layer gone from the stage is forgotten.

#include "RenderTestUtil.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/TransitionFades.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace stagekit {
namespace {

using rendertest::near;
using rendertest::solidSprite;
using rendertest::solidTexture;

constexpr Color4B kBackdrop{40, 70, 160, 255};
constexpr Color4B kSkin{230, 180, 150, 255};
// Half-clear, premultiplied.
constexpr Color4B kInjury{90, 10, 10, 160};
constexpr Color4B kPlaster{200, 200, 190, 255};

// What the injury over c shows (premultiplied over).
Color4B injuryOver(Color4B c) {
    auto over = [](int top, int under) {
        return std::uint8_t(top + (under * (255 - kInjury.a) + 127) / 255);
    };
    return {over(kInjury.r, c.r), over(kInjury.g, c.g), over(kInjury.b, c.b), 255};
}

// A leg like the patient's: an opaque backdrop over the window, a leg node that sways, and
// in it the layer holding the skin (80 x 80 points from the layer's origin, opaque) and an
// injury 40 x 40 from (20, 60) over its top edge, half on the skin and half above it. The
// skin's picture is filtered, so the edges differ once copied; the middles are one colour.
struct Leg {
    Scene* scene;
    Sprite* backdrop;
    Node* leg;
    MovingStillLayer* layer;
    Sprite* skin;
    Sprite* injury;
};

Leg buildLeg() {
    Leg l{};
    l.scene = Scene::create();
    const Size win = Director::getInstance()->getWinSize();
    l.backdrop = solidSprite(0, 0, 4, 4, kBackdrop);
    l.backdrop->setScaleX(win.width / 4);
    l.backdrop->setScaleY(win.height / 4);
    l.scene->addChild(l.backdrop, 0);
    l.leg = Node::create();
    l.scene->addChild(l.leg, 1);
    l.layer = MovingStillLayer::create();
    l.layer->setPosition(-40, -50);
    l.leg->addChild(l.layer);
    Texture2D* skin = solidTexture(8, 8, kSkin);
    skin->setAntiAliasTexParameters();
    l.skin = Sprite::createWithTexture(skin);
    l.skin->setAnchorPoint({0, 0});
    l.skin->setScale(10);
    l.layer->addChild(l.skin, 0);
    Texture2D* injury = solidTexture(4, 4, kInjury);
    injury->setAntiAliasTexParameters();
    l.injury = Sprite::createWithTexture(injury);
    l.injury->setAnchorPoint({0, 0});
    l.injury->setPosition(20, 60);
    l.injury->setScale(10);
    l.layer->addChild(l.injury, 1);
    return l;
}

// The sway at frame i: turned, scaled and moved, never twice the same; upright keeps the
// turn at exactly 0 (an unturned draw). The leg covers the same pixels at any design size.
void sway(Leg& l, int i, bool upright = false) {
    const Size win = Director::getInstance()->getWinSize();
    const float unit = win.width / 320;
    l.leg->setPosition(win.width / 2 + 9 * unit * std::sin(0.7f * float(i)),
                       win.height / 2 + 0.37f * unit * float(i % 5));
    l.leg->setRotation(upright ? 0 : 12 + 5 * std::sin(0.3f * float(i)));
    l.leg->setScale(unit * (1.1f + 0.05f * std::cos(0.5f * float(i))));
}

// How two frames differ: pixels with a channel more than tolerance apart, and the largest
// step of any channel.
struct Difference {
    std::size_t pixels = 0;
    int largest = 0;
};

Difference differ(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                  int tolerance) {
    Difference d;
    for (std::size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4) {
        int step = 0;
        for (int k = 0; k < 4; ++k) step = std::max(step, std::abs(int(a[i + k]) - int(b[i + k])));
        d.largest = std::max(d.largest, step);
        if (step > tolerance) ++d.pixels;
    }
    return d;
}

// The copy is sampled again where the children were sampled once: only along the edges of
// the skin and the injury (some 500-650 pixels of them at the leg's scale) may a pixel
// differ, and by less than the skin's edge on the backdrop (190 a channel) shifted a whole
// pixel would (softened by up to half a pixel, 95-125 are seen).
constexpr int kTolerance = 2;
constexpr std::size_t kEdgePixels = 900;
constexpr int kLargestStep = 150;

class MovingStillLayerTest : public harness::GLFixture {
protected:
    void TearDown() override {
        StillLayer::setCopying(true);
        Renderer::setOcclusion(true);
        Director::getInstance()->setDesignResolutionSize(320, 480, ResolutionPolicy::ExactFit);
        GLFixture::TearDown();
    }
    // Frame i of the sway, run, drawn and read.
    std::vector<std::uint8_t> frameAt(Leg& l, int i, bool upright = false) {
        sway(l, i, upright);
        step();
        return context()->readFrame();
    }
    // Frame i as the children draw it with copying off (the same state, drawn as it is).
    std::vector<std::uint8_t> uncopiedAt(Leg& l, int i, bool upright = false) {
        StillLayer::setCopying(false);
        std::vector<std::uint8_t> frame = frameAt(l, i, upright);
        StillLayer::setCopying(true);
        return frame;
    }
    // Sways on from frame i until the layer shows its copy (a few frames at most); the frame
    // after the last one run.
    int untilCopied(Leg& l, int i, bool upright = false) {
        for (int n = 0; n < 2 * StillLayer::kSteadyVisits + 2; ++n, ++i) {
            frameAt(l, i, upright);
            if (l.layer->drewCopy()) return i + 1;
        }
        ADD_FAILURE() << "the layer never drew its copy";
        return i;
    }
    // The frame's pixel at a point in the layer's points.
    Color4B pixelOf(const Leg& l, Vec2 inLayer) const {
        const Vec2 p = l.layer->convertToWorldSpace(inLayer);
        const float perPoint = 320 / Director::getInstance()->getWinSize().width;
        return framePixel(int(p.x * perPoint), int(p.y * perPoint));
    }
};

// Pixels per point 1, 2 and a fraction: the copy is made at the frame's pixels.
class MovingStillLayerScaleTest : public MovingStillLayerTest,
                                  public ::testing::WithParamInterface<Size> {};

TEST_P(MovingStillLayerScaleTest, ASwayingLegDrawsOneCopyOfItsSkinAndInjury) {
    Director::getInstance()->setDesignResolutionSize(GetParam().width, GetParam().height,
                                                     ResolutionPolicy::ExactFit);
    Leg leg = buildLeg();
    runScene(leg.scene);
    int i = untilCopied(leg, 0);
    EXPECT_EQ(leg.layer->copiesMade(), 1u);
    for (int n = 0; n < 12; ++n, ++i) {
        const std::vector<std::uint8_t> copied = frameAt(leg, i);
        ASSERT_TRUE(leg.layer->drewCopy()) << "frame " << i;
        // What the child sees: the injury shows on the skin and over the backdrop above it.
        EXPECT_TRUE(near(pixelOf(leg, {10, 20}), kSkin)) << "frame " << i;
        EXPECT_TRUE(near(pixelOf(leg, {40, 70}), injuryOver(kSkin))) << "frame " << i;
        EXPECT_TRUE(near(pixelOf(leg, {40, 90}), injuryOver(kBackdrop))) << "frame " << i;
        EXPECT_TRUE(near(pixelOf(leg, {100, 40}), kBackdrop)) << "frame " << i;
        const std::vector<std::uint8_t> direct = uncopiedAt(leg, i);
        EXPECT_FALSE(leg.layer->drewCopy());
        const Difference d = differ(copied, direct, kTolerance);
        EXPECT_LE(d.pixels, kEdgePixels) << "frame " << i << ", largest step " << d.largest;
        EXPECT_LE(d.largest, kLargestStep) << "frame " << i;
    }
    // Only the leg moved: the one copy served every frame.
    EXPECT_EQ(leg.layer->copiesMade(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MovingStillLayerScaleTest, rendertest::designSizes(),
                         rendertest::designSizeName);

// A leg shrunk to half inside a mirror: told its scale, the layer copies at the size it is
// drawn (a quarter of the texels, the less read back and sampled) and the frame is still the
// one its children draw.
TEST_F(MovingStillLayerTest, AShrunkLegCopiesAtTheSizeItIsDrawn) {
    auto copyBytes = [&](float copyScale, std::vector<std::uint8_t>* copied,
                         std::vector<std::uint8_t>* direct) {
        Leg leg = buildLeg();
        Node* mirror = Node::create();
        mirror->setScale(0.5f);
        mirror->setPosition(80, 120);
        leg.scene->addChild(mirror, 1);
        Ref<Node> held(leg.leg);
        leg.leg->removeFromParent();
        mirror->addChild(leg.leg);
        leg.layer->setCopyScale(copyScale);
        runScene(leg.scene);
        frameAt(leg, 0);
        const std::size_t before = Texture2D::liveBytes();
        const int i = untilCopied(leg, 1);
        const std::size_t bytes = Texture2D::liveBytes() - before;
        if (copied) {
            *copied = frameAt(leg, i);
            EXPECT_TRUE(leg.layer->drewCopy());
            EXPECT_TRUE(near(pixelOf(leg, {10, 20}), kSkin));
            EXPECT_TRUE(near(pixelOf(leg, {40, 70}), injuryOver(kSkin)));
            *direct = uncopiedAt(leg, i);
        }
        return bytes;
    };
    std::vector<std::uint8_t> copied, direct;
    const std::size_t half = copyBytes(0.5f, &copied, &direct);
    const std::size_t whole = copyBytes(1, nullptr, nullptr);
    EXPECT_LT(half * 2, whole);
    const Difference d = differ(copied, direct, kTolerance);
    EXPECT_LE(d.pixels, kEdgePixels / 2) << "largest step " << d.largest;
    EXPECT_LE(d.largest, kLargestStep);
}

// The app comes back from the background with a new GL context, the copy's storage cleared:
// the leg is drawn from its pictures in the frame after, never from the blank copy, and is
// copied again once it holds still.
TEST_F(MovingStillLayerTest, ANewContextDrawsTheLegAndCopiesItAgain) {
    Leg leg = buildLeg();
    runScene(leg.scene);
    int i = untilCopied(leg, 0);
    std::string error;
    ASSERT_TRUE(context()->replaceContext(&error)) << error;
    ASSERT_TRUE(Renderer::getInstance()->restoreOnNewContext(context()));
    frameAt(leg, i);
    EXPECT_FALSE(leg.layer->drewCopy());
    EXPECT_TRUE(near(pixelOf(leg, {10, 20}), kSkin));
    EXPECT_TRUE(near(pixelOf(leg, {40, 70}), injuryOver(kSkin)));
    i = untilCopied(leg, i + 1);
    EXPECT_EQ(leg.layer->copiesMade(), 2u);
    const std::vector<std::uint8_t> copied = frameAt(leg, i);
    ASSERT_TRUE(leg.layer->drewCopy());
    EXPECT_TRUE(near(pixelOf(leg, {10, 20}), kSkin));
    const Difference d = differ(copied, uncopiedAt(leg, i), kTolerance);
    EXPECT_LE(d.pixels, kEdgePixels) << "largest step " << d.largest;
}

// Two legs hold still from the same frame: each copy is read back to be measured, so one is
// made in that frame and the other in the next.
TEST_F(MovingStillLayerTest, OneLayerIsCopiedAFrame) {
    Leg one = buildLeg();
    Leg two = buildLeg();
    Ref<Node> held(two.leg);
    two.leg->removeFromParent();
    one.scene->addChild(two.leg, 2);
    runScene(one.scene);
    int i = 0;
    while (one.layer->copiesMade() + two.layer->copiesMade() == 0 && i < 10) {
        sway(one, i);
        sway(two, i + 3);
        step();
        context()->readFrame();
        ++i;
    }
    EXPECT_EQ(one.layer->copiesMade() + two.layer->copiesMade(), 1u) << "frame " << i;
    sway(one, i);
    sway(two, i + 3);
    step();
    context()->readFrame();
    EXPECT_EQ(one.layer->copiesMade(), 1u);
    EXPECT_EQ(two.layer->copiesMade(), 1u);
}

struct ChangeCase {
    const char* name;
    std::function<void(Leg&)> change;
};

const ChangeCase kChanges[] = {
    {"InjuryMoved", [](Leg& l) { l.injury->setPositionX(l.injury->getPositionX() + 3); }},
    {"InjuryTurned", [](Leg& l) { l.injury->setRotation(20); }},
    {"InjuryFaded", [](Leg& l) { l.injury->setOpacity(90); }},
    {"InjuryNewPicture", [](Leg& l) { l.injury->setTexture(solidTexture(4, 4, kPlaster)); }},
    {"InjuryHidden", [](Leg& l) { l.injury->setVisible(false); }},
    {"SkinTinted",
     [](Leg& l) {
         l.skin->setColor({255, 140, 120});
     }},
    {"PlasterAdded", [](Leg& l) { l.layer->addChild(solidSprite(5, 5, 30, 20, kPlaster), 2); }},
    {"PlasterOnTheInjury",
     [](Leg& l) { l.injury->addChild(solidSprite(0.5f, 0.5f, 2, 2, kPlaster), 1); }},
    {"InjuryRemoved", [](Leg& l) { l.injury->removeFromParent(); }},
};

class MovingStillLayerChangeTest : public MovingStillLayerTest,
                                   public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(MovingStillLayerChangeTest, AChangeShowsInThatFrameAndIsCopiedOnceStill) {
    Leg leg = buildLeg();
    runScene(leg.scene);
    int i = untilCopied(leg, 0);
    GetParam().change(leg);
    const std::vector<std::uint8_t> changed = frameAt(leg, i);
    EXPECT_FALSE(leg.layer->drewCopy()) << "a frame that changed draws the children";
    EXPECT_EQ(changed, uncopiedAt(leg, i)) << "the change shows in its own frame";
    i = untilCopied(leg, i + 1);
    EXPECT_EQ(leg.layer->copiesMade(), 2u);
    const std::vector<std::uint8_t> copied = context()->readFrame();
    const Difference d = differ(copied, uncopiedAt(leg, i - 1), kTolerance);
    EXPECT_LE(d.pixels, kEdgePixels) << "largest step " << d.largest;
    EXPECT_LE(d.largest, kLargestStep);
}

INSTANTIATE_TEST_SUITE_P(Changes, MovingStillLayerChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A node of a kind of its own: its drawing may depend on anything.
class Custom : public Node {
public:
    static Custom* create() { return createAutoreleased<Custom>(); }
};

struct LiveCase {
    const char* name;
    std::function<void(Leg&)> add;
};

const LiveCase kLive[] = {
    // A render texture's texels change whenever it is drawn into.
    {"RenderTexturePicture",
     [](Leg& l) {
         RenderTexture* canvas = RenderTexture::create(20, 20);
         canvas->beginWithClear(0, 1, 0, 1);
         canvas->end();
         Sprite* shown = Sprite::createWithTexture(canvas->getTexture());
         shown->setPosition(40, 40);
         l.layer->addChild(shown, 2);
     }},
    // Straight alpha blended into a clear copy would darken the copy's alpha.
    {"StraightAlphaBlend", [](Leg& l) { l.injury->setBlendFunc(BlendFunc::straight()); }},
    {"CustomNode", [](Leg& l) { l.skin->addChild(Custom::create()); }},
};

class MovingStillLayerLiveTest : public MovingStillLayerTest,
                                 public ::testing::WithParamInterface<LiveCase> {};

TEST_P(MovingStillLayerLiveTest, WhatItCannotCopyIsDrawnAsItIs) {
    Leg leg = buildLeg();
    GetParam().add(leg);
    runScene(leg.scene);
    const int frames = 3 * StillLayer::kSteadyVisits + 2;
    for (int i = 0; i < frames; ++i) {
        frameAt(leg, i);
        EXPECT_FALSE(leg.layer->drewCopy()) << "frame " << i;
    }
    EXPECT_EQ(leg.layer->copiesMade(), 0u);
    EXPECT_EQ(context()->readFrame(), uncopiedAt(leg, frames - 1));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MovingStillLayerLiveTest, ::testing::ValuesIn(kLive),
                         [](const auto& info) { return std::string(info.param.name); });

// What one way of playing leaves behind.
struct Play {
    std::vector<std::vector<std::uint8_t>> frames;
    std::vector<bool> copied; // drewCopy at each frame read
    std::uint64_t copies = 0;
};

// One timeline: the steps at which a child changes, and the steps whose frames are read.
// Read at the step of a change, the frame draws the children; read several undrawn steps
// after one, it draws the copy made meanwhile.
struct Event {
    int step;
    std::function<void(Leg&)> change; // null: nothing changes
    bool read;
};

void tintSkin(Leg& l) {
    l.skin->setColor({250, 160, 140});
}

const Event kTimeline[] = {
    {3, nullptr, true},                                      // the first copy
    {6, [](Leg& l) { l.injury->setOpacity(200); }, true},    // read as it changes
    {8, nullptr, true},                                      // copied again
    {10, [](Leg& l) { l.injury->setPositionY(58); }, false}, // changed, not drawn
    {15, nullptr, true},                                     // five steps later
    {18, tintSkin, false},                                   // changed, not drawn
    {19, nullptr, true},                                     // the step after
    {22, nullptr, true},                                     // copied again
    {25, [](Leg& l) { l.injury->setVisible(false); }, true}, // read as it changes
    {30, nullptr, true},
    // Changed and, once held long enough for a copy, changed back, all between two reads:
    // drawn in turn, the copy of the first look was replaced by one of the second.
    {31, [](Leg& l) { l.injury->setVisible(true); }, false},
    {36, [](Leg& l) { l.injury->setVisible(false); }, false},
    {37, nullptr, true},
    {42, nullptr, true},
};

class MovingStillLayerOnDemandTest : public MovingStillLayerTest {
protected:
    Play play(bool onDemand) {
        Renderer::getInstance()->setDrawOnDemand(onDemand);
        Leg leg = buildLeg();
        runScene(leg.scene);
        Play out;
        int next = 0;
        for (int i = 1; i <= kTimeline[std::size(kTimeline) - 1].step; ++i) {
            const Event* at = next < int(std::size(kTimeline)) && kTimeline[next].step == i
                                  ? &kTimeline[next++]
                                  : nullptr;
            if (at && at->change) at->change(leg);
            sway(leg, i);
            step();
            if (at && at->read) {
                out.frames.push_back(context()->readFrame());
                out.copied.push_back(leg.layer->drewCopy());
            }
        }
        out.copies = leg.layer->copiesMade();
        return out;
    }
};

TEST_F(MovingStillLayerOnDemandTest, FramesReadLateShowWhatEveryFrameDrawn) {
    const Play every = play(false);
    const Play onDemand = play(true);
    ASSERT_EQ(every.frames.size(), onDemand.frames.size());
    for (std::size_t k = 0; k < every.frames.size(); ++k) {
        EXPECT_EQ(every.copied[k], onDemand.copied[k]) << "read " << k;
        EXPECT_TRUE(every.frames[k] == onDemand.frames[k]) << "read " << k;
    }
    // Both kinds of frame are among those read.
    EXPECT_NE(std::count(every.copied.begin(), every.copied.end(), true), 0);
    EXPECT_NE(std::count(every.copied.begin(), every.copied.end(), false), 0);
    // Drawn on demand, a copy no read frame shows is never made.
    EXPECT_LT(onDemand.copies, every.copies);
    EXPECT_GT(onDemand.copies, 0u);
}

// The copy's opaque part hides the backdrop under it, upright (cut into boxes) and turned
// (the boxes inside the turned cells), and the frame is the same as drawn without hiding.
class MovingStillLayerCoverTest : public MovingStillLayerTest,
                                  public ::testing::WithParamInterface<bool> {};

TEST_P(MovingStillLayerCoverTest, TheCopyHidesWhatLiesUnderItsOpaquePart) {
    const bool upright = GetParam();
    // The same pose drawn from the copy with hiding on and off (a switch that is part of
    // the look: each way makes its copy).
    struct Drawn {
        std::vector<std::uint8_t> pixels;
        double fill;
    };
    auto drawn = [&](bool occluding) {
        Renderer::setOcclusion(occluding);
        Leg leg = buildLeg();
        runScene(leg.scene);
        const int i = untilCopied(leg, 0, upright);
        Drawn d{frameAt(leg, i, upright), Renderer::getInstance()->fillLastFrame()};
        EXPECT_TRUE(leg.layer->drewCopy());
        EXPECT_EQ(leg.layer->copiesMade(), 1u);
        return d;
    };
    const Drawn hidden = drawn(true);
    const Drawn all = drawn(false);
    // The skin is some 0.05 of the frame; the opaque cells inside its filtered edge, 0.02-0.03.
    EXPECT_LT(hidden.fill, all.fill - 0.01);
    // A cut quad's pieces may land a step off where a pixel centre falls on a filter step.
    const Difference d = differ(hidden.pixels, all.pixels, 1);
    EXPECT_EQ(d.pixels, 0u) << "largest step " << d.largest;
}

INSTANTIATE_TEST_SUITE_P(Poses, MovingStillLayerCoverTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Upright" : "Turned"; });

// A render texture whose still copy was made the ordinary way, once it stayed unchanged
// long enough, is measured but hides nothing turned: its texels may change with any write.
TEST_F(MovingStillLayerTest, AnOrdinaryStillCopyTurnedHidesNothing) {
    Renderer::getInstance()->setDrawOnDemand(false);
    Leg leg = buildLeg();
    leg.layer->removeFromParent();
    RenderTexture* board = RenderTexture::create(100, 100);
    board->beginWithClear(0, 0, 0, 0);
    Sprite* paint = solidSprite(10, 10, 80, 60, kPlaster);
    paint->visit();
    board->end();
    board->setRotation(14);
    leg.leg->addChild(board);
    runScene(leg.scene);
    frames(int(Renderer::kStillAfterFrames) + 4);
    ASSERT_TRUE(board->getTexture()->samplesStillCopy());
    EXPECT_FALSE(board->getTexture()->stillCopyCovers());
    step();
    const double hiddenFill = Renderer::getInstance()->fillLastFrame();
    const std::vector<std::uint8_t> hidden = context()->readFrame();
    Renderer::setOcclusion(false);
    step();
    EXPECT_NEAR(Renderer::getInstance()->fillLastFrame(), hiddenFill, 1e-9);
    EXPECT_EQ(context()->readFrame(), hidden);
}

// Turned, the copy of a group that is not a rectangle (an injury standing out beside the
// skin, as trousers do beside a leg) is drawn as its bands of cells, as it is upright, not as
// the convex polygon around them, which would fill the corner between the two.
TEST_F(MovingStillLayerTest, ATurnedCopyIsDrawnAsItsBands) {
    Renderer::setOcclusion(false); // the fill of every draw, whatever lies under it
    Leg leg = buildLeg();
    leg.injury->setPosition(80, 0); // beside the skin's bottom right corner
    runScene(leg.scene);
    auto copiedFill = [&](bool upright) {
        untilCopied(leg, 0, upright);
        frameAt(leg, 40, upright); // the same scale and place both ways
        EXPECT_TRUE(leg.layer->drewCopy());
        return Renderer::getInstance()->fillLastFrame();
    };
    const double upright = copiedFill(true);
    const double turned = copiedFill(false);
    // Bands are the same boxes turned, so the same area; the polygon adds the corner between
    // the skin and the injury, some 0.007 of this frame.
    EXPECT_LT(turned, upright + 0.002) << "turned " << turned << ", upright " << upright;
}

// A scene that a transition brings in is drawn into the transition's textures, where the
// layer draws its children: its copy is made once the scene runs, not during the transition.
TEST_F(MovingStillLayerTest, ASceneComingInMakesItsCopyOnceItRuns) {
    Ref<Scene> before = Scene::create();
    runScene(before.get());
    step();
    Leg leg = buildLeg();
    TransitionScene* t = TransitionCrossFade::create(0.5f, leg.scene);
    ASSERT_NE(t, nullptr);
    Director::getInstance()->replaceScene(t);
    int i = 0;
    frameAt(leg, i++); // the frame that switches
    ASSERT_EQ(runningScene(), t);
    for (; runningScene() == t && i < 90; ++i) {
        frameAt(leg, i);
        EXPECT_EQ(leg.layer->copiesMade(), 0u) << "frame " << i << " of the transition";
    }
    ASSERT_EQ(runningScene(), leg.scene);
    EXPECT_GT(i, 20) << "the transition ran";
    // The look was counted all along: the first frames of the scene draw the copy.
    for (int n = 0; n < 3; ++n, ++i) frameAt(leg, i);
    EXPECT_TRUE(leg.layer->drewCopy());
    EXPECT_EQ(leg.layer->copiesMade(), 1u);
}

// Off the stage a layer is out of the frame's counting; kept, it copies again once back;
// destroyed, nothing refers to it (run under the address sanitizer).
TEST_F(MovingStillLayerTest, ALayerOffTheStageIsForgotten) {
    Leg leg = buildLeg();
    runScene(leg.scene);
    int i = untilCopied(leg, 0);
    Ref<MovingStillLayer> kept = leg.layer;
    leg.layer->removeFromParent();
    for (int n = 0; n < 4; ++n, ++i) frameAt(leg, i);
    EXPECT_EQ(kept->copiesMade(), 1u);
    // Back on the stage under another node, it makes a copy of its own look again.
    Node* other = Node::create();
    other->setPosition(100, 300);
    leg.scene->addChild(other, 2);
    other->addChild(kept.get());
    i = untilCopied(leg, i);
    EXPECT_EQ(kept->copiesMade(), 2u);
    // Gone from the stage and let go, and a second layer destroyed with the leg that holds it.
    kept->removeFromParent();
    kept.reset();
    leg.layer = nullptr;
    MovingStillLayer* second = MovingStillLayer::create();
    second->addChild(solidSprite(0, 0, 10, 10, kSkin));
    leg.leg->addChild(second);
    for (int n = 0; n < 3; ++n, ++i) frameAt(leg, i);
    leg.leg->removeFromParent();
    for (int n = 0; n < 4; ++n, ++i) {
        step();
        EXPECT_TRUE(near(framePixel(160, 240), kBackdrop));
    }
}

} // namespace
} // namespace stagekit
