/*
 * Runs an open-ended chain of animated scenes from pictures painted in code. At launch the
 * pictures go into the texture cache by key, before the first scene, whose sprites ask for them by
 * those keys. Each scene holds one layer, which moves through its actions and its per-frame
 * update. When the scene's entry is over, the layer sets a timer that builds the scene with the
 * next index and swaps it in through a transition. That index is what one scene hands to the next.
 */
#include "DemoApp.hpp"

#include "stagekit/actions/MoveActions.hpp"
#include "stagekit/actions/RepeatForever.hpp"
#include "stagekit/actions/RotateActions.hpp"
#include "stagekit/actions/Sequence.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Random.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/Touch.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/LayerColor.hpp"
#include "stagekit/render/ProgressTimer.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/render/TransitionFades.hpp"
#include "stagekit/render/TransitionFlips.hpp"
#include "stagekit/render/TransitionMoves.hpp"
#include "stagekit/render/TransitionPageTurn.hpp"
#include "stagekit/render/TransitionProgress.hpp"
#include "stagekit/render/TransitionTiles.hpp"
#include "stagekit/render/TransitionZooms.hpp"

#include <cmath>
#include <functional>
#include <numbers>

namespace mendora {

using namespace stagekit;

namespace {

// --- generated pictures ----------------------------------------------------------------------

// Draws a size x size picture whose straight-alpha colour at each point comes from paint
// (coordinates from -1 to 1, y up) and puts it into the texture cache under key.
void makePicture(const std::string& key, int size,
                 const std::function<Color4B(float x, float y)>& paint) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4);
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            // Samples lie at pixel centres: with size 64, column 0 gives 0.5 / 64 * 2 - 1 =
            // -0.984, so x stays short of -1 and 1.
            const float x = (col + 0.5f) / size * 2 - 1;
            // Row 0 is the top of the picture, so y is turned round: it starts near 1 and falls as
            // the rows go down.
            const float y = 1 - (row + 0.5f) / size * 2;
            const Color4B c = paint(x, y);
            std::uint8_t* p = &px[(static_cast<std::size_t>(row) * size + col) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    // The painted pixels have straight alpha, so they are premultiplied before the cache gets
    // them.
    Image* image = Image::createWithRGBA(size, size, std::move(px), false);
    image->premultiply();
    TextureCache::getInstance()->addImage(image, key);
}

// Alpha for a soft outline: 0 on or outside it, 255 from edge inwards, and a straight ramp
// between. With edge 0.05, a point 0.025 inside gets 0.5 * 255, cut to 127. The clamp keeps the
// cast within a byte.
std::uint8_t coverage(float distanceInside, float edge) {
    return static_cast<std::uint8_t>(std::clamp(distanceInside / edge, 0.0f, 1.0f) * 255);
}

void makePictures() {
    makePicture("demo-ball", 64, [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        // A shaded ball lit from the upper left.
        const float light = std::clamp(1.2f - std::hypot(x + 0.35f, y - 0.35f), 0.2f, 1.0f);
        // Light is held between 0.2 and 1, so the dark side keeps some colour: red goes from 255
        // down to 51.
        return Color4B{static_cast<std::uint8_t>(255 * light),
                       static_cast<std::uint8_t>(90 * light), static_cast<std::uint8_t>(60 * light),
                       coverage(1 - r, 0.05f)};
    });
    makePicture("demo-star", 64, [](float x, float y) {
        const float angle = std::atan2(y, x);
        const float r = std::sqrt(x * x + y * y);
        // The cosine peaks five times in a full turn, which makes the five points. The outline's
        // radius runs from 0.15 between the points to 0.95 at their tips, so it stays inside the
        // picture.
        const float outline = 0.55f + 0.4f * std::cos(5 * angle);
        return Color4B{255, 230, 80, coverage(outline - r, 0.05f)};
    });
    makePicture("demo-checker", 32, [](float x, float y) {
        // Four cells on each side of the centre, 4 pixels wide at size 32. floor keeps the cells
        // beside zero apart, where a plain cast would merge them. The test is against 0 because an
        // odd negative sum leaves -1: cells -4 and 3 add to -1, which is dark.
        const bool dark = (int(std::floor(x * 4)) + int(std::floor(y * 4))) % 2 != 0;
        return dark ? Color4B{40, 60, 160, 255} : Color4B{230, 235, 255, 255};
    });
}

// --- the scenes --------------------------------------------------------------------------------

struct TransitionKind {
    const char* name;
    // Takes the duration in seconds and the scene to go to.
    std::function<TransitionScene*(float, Scene*)> make;
};

// The table is built at the first call and then shared, so references into it stay valid. Its
// order is the order in which the transitions are shown.
const std::vector<TransitionKind>& transitionKinds() {
    using PK = TransitionProgress::Kind;
    static const std::vector<TransitionKind> kinds = {
        {"page turn", [](float d, Scene* s) { return TransitionPageTurn::create(d, s); }},
        {"cross-fade", [](float d, Scene* s) { return TransitionCrossFade::create(d, s); }},
        {"fade", [](float d, Scene* s) { return TransitionFade::create(d, s); }},
        {"fade tiles",
         [](float d, Scene* s) {
             return TransitionFadeTiles::create(d, s, TransitionFadeTiles::Corner::BottomLeft);
         }},
        {"fade rows",
         [](float d, Scene* s) {
             return TransitionFadeRows::create(d, s, TransitionFadeRows::Direction::Up);
         }},
        {"flip x", [](float d, Scene* s) { return TransitionFlip::create(d, s, FlipAxis::X); }},
        {"flip angular",
         [](float d, Scene* s) { return TransitionFlip::create(d, s, FlipAxis::Angular); }},
        {"zoom flip y",
         [](float d, Scene* s) { return TransitionZoomFlip::create(d, s, FlipAxis::Y); }},
        {"jump zoom", [](float d, Scene* s) { return TransitionJumpZoom::create(d, s); }},
        {"move in", [](float d, Scene* s) { return TransitionMoveIn::create(d, s, Edge::Left); }},
        {"slide in", [](float d, Scene* s) { return TransitionSlideIn::create(d, s, Edge::Top); }},
        {"radial",
         [](float d, Scene* s) { return TransitionProgress::create(d, s, PK::RadialCW); }},
        {"in-out", [](float d, Scene* s) { return TransitionProgress::create(d, s, PK::InOut); }},
        {"roto-zoom", [](float d, Scene* s) { return TransitionRotoZoom::create(d, s); }},
        {"shrink-grow", [](float d, Scene* s) { return TransitionShrinkGrow::create(d, s); }},
        {"split columns",
         [](float d, Scene* s) {
             return TransitionSplit::create(d, s, TransitionSplit::Kind::Columns);
         }},
        {"turn off tiles", [](float d, Scene* s) { return TransitionTurnOffTiles::create(d, s); }},
    };
    return kinds;
}

// Declared ahead because the layer makes its own successor, while the definition needs the
// complete layer class.
Scene* makeDemoScene(int index);

// The demo's layer: moving pictures, a progress sweep, and a canvas (a render texture) that
// paints a dot every few frames and under every finger.
class DemoLayer : public Layer {
public:
    static DemoLayer* create(int index) {
        auto* layer = createAutoreleased<DemoLayer>();
        layer->build(index);
        return layer;
    }

    void build(int index) {
        index_ = index;
        const Size win = Director::getInstance()->getWinSize();
        // Neighbouring indices differ in parity, so two scenes that change into each other have
        // different backgrounds, and their stars and sweeps turn opposite ways.
        const bool even = index % 2 == 0;
        addChild(
            LayerColor::create(even ? Color4B{70, 140, 210, 255} : Color4B{230, 150, 70, 255}));

        Sprite* checker = Sprite::create("demo-checker");
        // Nearest-pixel sampling keeps the squares' edges hard at three times the size; 32 pixels
        // become 96 points.
        checker->getTexture()->setAliasTexParameters();
        checker->setScale(3);
        checker->setPosition(win.width / 2, win.height * 0.8f);
        checker->runAction(RepeatForever::create(RotateBy::create(6, 360)));
        addChild(checker);

        // The balls stand at x 60, 160 and 260 with scales 0.6, 0.8 and 1. They rise 40, 60 and 80
        // points, and the second move undoes the first, so each loop starts from the same height.
        for (int i = 0; i < 3; ++i) {
            Sprite* ball = Sprite::create("demo-ball");
            ball->setPosition(60 + 100 * i, 50);
            ball->setScale(0.6f + 0.2f * i);
            const float rise = 40 + 20 * i;
            ball->runAction(RepeatForever::create(
                Sequence::create({MoveBy::create(0.8f + 0.2f * i, {0, rise}),
                                  MoveBy::create(0.8f + 0.2f * i, {0, -rise})})));
            addChild(ball);
        }
        Sprite* star = Sprite::create("demo-star");
        star->setPosition(80, win.height * 0.55f);
        star->setScale(1.5f);
        star->runAction(RepeatForever::create(RotateBy::create(3, even ? 360 : -360)));
        addChild(star);
        Sprite* tinted = Sprite::create("demo-star");
        tinted->setPosition(240, win.height * 0.55f);
        tinted->setColor({120, 255, 255}); // the tinted one: yellow turns green
        tinted->setFlipX(true);
        tinted->setOpacity(220);
        addChild(tinted);

        ProgressTimer* sweep = ProgressTimer::create(Sprite::create("demo-ball"));
        sweep->setPosition(win.width / 2, win.height * 0.55f);
        sweep->setReverseDirection(!even);
        addChild(sweep);
        sweep_ = sweep;

        // The dots in update are placed within the same 200 x 120, so the two places must change
        // together.
        canvas_ = RenderTexture::create(200, 120);
        canvas_->setPosition(win.width / 2, win.height * 0.36f);
        canvas_->clear(1, 1, 1, 0.85f);
        addChild(canvas_);
        // The brush is not added to the layer: it is drawn only when paint visits it, between the
        // canvas's begin and end.
        brush_ = Sprite::create("demo-ball");
        brush_->setScale(0.25f);

        // Touches and updates are switched on last, since their handlers use the sweep, the canvas
        // and the brush without a null check.
        setTouchEnabled(true);
        scheduleUpdate();
    }

    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        // A moment of this scene, then the next one through the next kind of transition.
        scheduleOnce(&DemoLayer::moveOn, index_ == 0 ? 1.0f : 1.5f);
    }

    void update(float dt) override {
        elapsed_ += dt;
        // The sweep gains 50 percent a second and wraps every two seconds: at 2.5 s, 125 becomes
        // 25.
        sweep_->setPercentage(std::fmod(elapsed_ * 50, 100.0f));
        if (++frame_ % 6 == 0) {
            // A dot at a place drawn from the engine's random source, colour from the time.
            const float x = float(Random::next() % 200);
            const float y = float(Random::next() % 120);
            // 127 + 127 * sin stays between 0 and 254, so the cast to a byte cannot overflow.
            paint({x, y}, {static_cast<std::uint8_t>(127 + 127 * std::sin(elapsed_)), 80,
                           static_cast<std::uint8_t>(127 + 127 * std::cos(elapsed_))});
        }
    }

    void touchesBegan(const TouchSet& touches, Event*) override { paintTouches(touches); }
    void touchesMoved(const TouchSet& touches, Event*) override { paintTouches(touches); }

private:
    void paintTouches(const TouchSet& touches) {
        for (Touch* t : touches) {
            // The touch is converted to the space of the canvas's own sprite, because paint
            // expects canvas coordinates and not the layer's.
            const Vec2 p = canvas_->getSprite()->convertTouchToNodeSpace(t);
            paint(p, {20, 20, 20});
        }
    }
    // Stamps the brush into the canvas at p (canvas texels), outside the frame's drawing.
    void paint(Vec2 p, Color3B colour) {
        brush_->setColor(colour);
        brush_->setPosition(p);
        // What is visited between begin and end goes into the canvas. The canvas is cleared only
        // in build, so the dots pile up over the scene's life.
        canvas_->begin();
        brush_->visit();
        canvas_->end();
    }
    void moveOn(float) {
        const auto& kinds = transitionKinds();
        // The remainder wraps the growing index round the table: with 17 kinds, scene 17 leaves by
        // the page turn again, as scene 0 did.
        const TransitionKind& kind = kinds[static_cast<std::size_t>(index_) % kinds.size()];
        SKLOG("demo: %s", kind.name);
        // The next scene is built in full before the two-second transition to it is created.
        Director::getInstance()->replaceScene(kind.make(2.0f, makeDemoScene(index_ + 1)));
    }

    // Grows by one with each scene. Its parity sets the look and its remainder picks the
    // transition out.
    int index_ = 0;
    int frame_ = 0;
    // Seconds of updates in this scene; each new layer starts again from 0.
    float elapsed_ = 0;
    ProgressTimer* sweep_ = nullptr;  // a child: the tree owns it
    RenderTexture* canvas_ = nullptr; // a child: the tree owns it
    // Outside the node tree, so this reference is what keeps the brush alive between strokes.
    Ref<Sprite> brush_;
};

Scene* makeDemoScene(int index) {
    Scene* scene = Scene::create();
    scene->addChild(DemoLayer::create(index));
    return scene;
}

} // namespace

bool DemoApp::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    // Set before any scene is built, since build places its nodes by the window size. The fixed x
    // positions, such as 240 and 260, count on a width of 320.
    director->setDesignResolutionSize(320, 480, ResolutionPolicy::ExactFit);
    makePictures();
    director->runWithScene(makeDemoScene(0));
    return true;
}

void DemoApp::applicationDidEnterBackground() {
    Director::getInstance()->pause();
}

void DemoApp::applicationWillEnterForeground() {
    Director::getInstance()->resume();
}

std::unique_ptr<Application> makeDemoApplication() {
    return std::make_unique<DemoApp>();
}

} // namespace mendora
