// Frames drawn on demand: the frame loop runs every step but rasterises only the frames that
// are read, and a frame read late is the frame the loop would have drawn. One scene with
// everything that draws or paints (moving and turning sprites, a progress sweep, a render
// texture that game code paints into every step, a rendered transition to a second scene)
// is played both ways, and the steps, the painted texture and the frames read must agree
// byte for byte.

#include "RenderTestUtil.hpp"

#include "stagekit/actions/MoveActions.hpp"
#include "stagekit/actions/RepeatForever.hpp"
#include "stagekit/actions/RotateActions.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/LayerColor.hpp"
#include "stagekit/render/ProgressTimer.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/TransitionFades.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace stagekit {
namespace {

using rendertest::solidSprite;

// Game code painting into a render texture at every step, as a drawing board does: one dot
// a step along a line, never cleared, so a step that did not paint would show.
class Painter : public Node {
public:
    static Painter* create(RenderTexture* board, Sprite* brush) {
        auto* p = createAutoreleased<Painter>();
        p->board_ = board;
        p->brush_ = brush;
        return p;
    }
    void onEnter() override {
        Node::onEnter();
        scheduleUpdate();
    }
    void update(float) override {
        ++steps_;
        board_->begin();
        brush_->setPosition(float(steps_ % 300), float(steps_ % 40) * 3);
        brush_->visit();
        board_->end();
    }

private:
    Ref<RenderTexture> board_;
    Ref<Sprite> brush_;
    int steps_ = 0;
};

// What one way of playing leaves behind.
struct Play {
    std::vector<std::string> steps;                  // the nodes' state after each step
    std::map<int, std::vector<std::uint8_t>> frames; // frames read, by step
    std::vector<std::uint8_t> board;                 // the painted texture at the end
    std::uint64_t drawn = 0;                         // frames rasterised
    std::size_t drawCalls = 0;                       // of the last frame
};

class DrawOnDemandTest : public harness::GLFixture {
protected:
    static constexpr int kSteps = 90;
    static constexpr int kTransitionAt = 30; // a cross-fade of 0.5 s to the second scene

    // Plays the scene kSteps frames from a fresh engine, reading the frame after the steps
    // listed; the renderer draws every frame or on demand.
    Play play(bool onDemand, const std::vector<int>& reads) {
        Director::reset();
        Renderer* renderer = Renderer::getInstance();
        renderer->installDrawHook();
        renderer->setDrawOnDemand(onDemand);
        // Held here: the first scene lets its nodes go when the transition is over, and
        // every node is read to the end.
        const Ref<Scene> first = Scene::create();
        first->addChild(LayerColor::create({0, 0, 90, 255}));
        const Ref<Sprite> mover = solidSprite(10, 300, 40, 30, {250, 40, 40, 255});
        mover->runAction(MoveBy::create(1.5f, {200, -120}));
        first->addChild(mover);
        const Ref<Sprite> turner = solidSprite(200, 380, 60, 20, {40, 250, 40, 255});
        turner->runAction(RepeatForever::create(RotateBy::create(1, 360)));
        first->addChild(turner);
        const Ref<ProgressTimer> sweep =
            ProgressTimer::create(solidSprite(0, 0, 80, 80, {240, 240, 0, 255}));
        sweep->setPosition(70, 120);
        first->addChild(sweep);
        const Ref<RenderTexture> board = RenderTexture::create(320, 200);
        board->setPosition(160, 380);
        first->addChild(board);
        first->addChild(Painter::create(board, solidSprite(0, 0, 6, 6, {255, 255, 255, 255})));
        const Ref<Scene> second = Scene::create();
        second->addChild(LayerColor::create({120, 0, 120, 255}));
        second->addChild(solidSprite(100, 100, 120, 90, {0, 200, 220, 255}));
        runScene(first);
        const std::uint64_t drawnBefore = renderer->framesDrawn();
        Play out;
        for (int i = 1; i <= kSteps; ++i) {
            sweep->setPercentage(float(i) * 100 / kSteps);
            if (i == kTransitionAt) runScene(TransitionCrossFade::create(0.5f, second));
            step();
            char line[160];
            std::snprintf(line, sizeof line, "mover %.3f %.3f turner %.3f sweep %.1f %s",
                          mover->getPosition().x, mover->getPosition().y, turner->getRotation(),
                          sweep->getPercentage(),
                          runningScene() == first    ? "first"
                          : runningScene() == second ? "second"
                                                     : "transition");
            out.steps.emplace_back(line);
            for (int r : reads)
                if (r == i) out.frames[i] = context()->readFrame();
        }
        out.board = board->readStoredPixels();
        out.drawn = renderer->framesDrawn() - drawnBefore;
        out.drawCalls = renderer->drawCallsLastFrame();
        return out;
    }
};

TEST_F(DrawOnDemandTest, FramesReadLateAreTheFramesTheLoopDraws) {
    // Before, in the middle of and after the cross-fade.
    const std::vector<int> reads = {12, kTransitionAt + 15, kSteps};
    const Play every = play(false, reads);
    const Play onDemand = play(true, reads);
    ASSERT_EQ(every.steps.size(), onDemand.steps.size());
    for (std::size_t i = 0; i < every.steps.size(); ++i)
        ASSERT_EQ(every.steps[i], onDemand.steps[i]) << "after step " << i + 1;
    EXPECT_NE(every.steps.back().find("second"), std::string::npos);
    for (int r : reads) {
        ASSERT_EQ(every.frames.at(r).size(), onDemand.frames.at(r).size());
        EXPECT_TRUE(every.frames.at(r) == onDemand.frames.at(r)) << "the frame after step " << r;
    }
    EXPECT_TRUE(every.board == onDemand.board) << "the texture that game code painted";
    EXPECT_EQ(every.drawCalls, onDemand.drawCalls);
    // Every frame was drawn one way; the other drew the three it read and none more.
    EXPECT_EQ(every.drawn, std::uint64_t(kSteps));
    EXPECT_EQ(onDemand.drawn, reads.size());
}

TEST_F(DrawOnDemandTest, AFrameIsDrawnOnceWhenReadAndNotAtAllOtherwise) {
    Renderer* renderer = Renderer::getInstance();
    Scene* scene = Scene::create();
    scene->addChild(solidSprite(0, 0, 320, 480, {0, 0, 200, 255}));
    runScene(scene);
    const std::uint64_t drawn = renderer->framesDrawn();
    frames(20);
    EXPECT_TRUE(renderer->frameDue());
    EXPECT_EQ(renderer->framesDrawn(), drawn);
    // Each way of reading draws the due frame, once.
    EXPECT_TRUE(rendertest::near(framePixel(10, 10), {0, 0, 200, 255}));
    EXPECT_FALSE(renderer->frameDue());
    EXPECT_EQ(context()->readFrame().size(), std::size_t(320 * 480 * 4));
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1u);
    EXPECT_EQ(renderer->framesDrawn(), drawn + 1);
    step();
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1u);
    EXPECT_EQ(renderer->framesDrawn(), drawn + 2);
    // A frame drawn directly is no longer due.
    step();
    renderer->drawFrame(runningScene());
    EXPECT_FALSE(renderer->frameDue());
    EXPECT_EQ(renderer->framesDrawn(), drawn + 3);
}

TEST_F(DrawOnDemandTest, ARenderTextureLeftOpenIsDroppedAsATargetInAFrameNotDrawn) {
    // Game code that begins a render texture and never ends it must not swallow what is
    // drawn next, whether or not the frame in between is drawn.
    Scene* scene = Scene::create();
    scene->addChild(solidSprite(0, 0, 320, 480, {0, 180, 0, 255}));
    runScene(scene);
    step();
    RenderTexture* left = RenderTexture::create(64, 64);
    left->retain();
    left->begin();
    step(); // not drawn
    EXPECT_TRUE(Renderer::getInstance()->frameDue());
    EXPECT_EQ(Renderer::getInstance()->currentFramebuffer(), context()->defaultFramebuffer());
    RenderTexture* next = RenderTexture::create(64, 64);
    next->beginWithClear(1, 0, 0, 1);
    next->end();
    EXPECT_TRUE(rendertest::near(framePixel(160, 240), {0, 180, 0, 255}));
    EXPECT_TRUE(rendertest::near(texturePixel(next, 5, 5), {255, 0, 0, 255}));
    left->release();
}

} // namespace
} // namespace stagekit
