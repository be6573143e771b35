// Occlusion: a flush leaves out what an opaque picture drawn later in it covers, and cuts an
// unturned quad back to what no such picture covers. The frame must come out as with
// occlusion off (byte for byte where only whole quads are left out), the fill and the draws
// must really fall where something is hidden, and everything that cannot be proven to cover
// (see-through, faded, turned, blended in, drawn with a program of its own, a render
// texture's picture unless kept still at once, a scissored or stencilled flush) must hide
// nothing.

#include "stagekit/core/Scene.hpp"
#include "stagekit/render/GLContext.hpp"
#include "stagekit/render/GLProgram.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/TextureCache.hpp"
#include "stagekit/testing/GLFixture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace stagekit {
namespace {

// A picture that shows any shift of a texel; alpha 255 everywhere unless clearRim, which
// leaves a clear ring of 8 texels and a soft one of 8 more around an opaque middle.
std::vector<std::uint8_t> patternPixels(int w, int h, bool clearRim) {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            std::uint8_t a = 255;
            if (clearRim) a = edge < 8 ? 0 : (edge < 16 ? std::uint8_t(edge * 15) : 255);
            px.insert(px.end(), {std::uint8_t(x * 37 % 256), std::uint8_t(y * 53 % 256),
                                 std::uint8_t((x ^ y) * 11 % 256), a});
        }
    return px;
}

// An opaque picture (straight alpha; the image premultiplies it) under a key of its own.
Texture2D* picture(const char* key, int w, int h, bool clearRim = false) {
    return TextureCache::getInstance()->addImage(
        Image::createWithRGBA(w, h, patternPixels(w, h, clearRim), false), key);
}

// An opaque disc of the pattern, 150 texels in radius, on a clear square of 360: its bands
// differ in width and keep off the square's sides, so drawn turned it is a mesh of them.
Texture2D* opaqueDisc(const char* key) {
    std::vector<std::uint8_t> px = patternPixels(360, 360, false);
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 360; ++x)
            if (std::hypot(x - 179.5, y - 179.5) > 150)
                std::fill_n(px.begin() + (std::ptrdiff_t(y) * 360 + x) * 4, 4, std::uint8_t(0));
    return TextureCache::getInstance()->addImage(Image::createWithRGBA(360, 360, px, false), key);
}

// A picture with little opaque in it: a soft disc 28 texels across on a clear square, its own
// key.
Texture2D* softDisc(const char* key, int size = 60) {
    std::vector<std::uint8_t> px;
    const float middle = float(size - 1) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(float(x) - middle, float(y) - middle);
            const auto a = std::uint8_t(d > 28 ? 0 : 255 * (28 - d) / 28);
            px.insert(px.end(), {std::uint8_t(200 - x), std::uint8_t(40 + y), 90, a});
        }
    return TextureCache::getInstance()->addImage(Image::createWithRGBA(size, size, px, false), key);
}

// An opaque picture of 96 x 64 texels whose lower right 32 x 32 is clear: its opaque boxes are
// (0, 0)-(96, 16) and, under it, (0, 16)-(48, 64) (the cells by the clear corner are left
// out). Drawn 1.25 times its size, 16 texels are 20 points.
Texture2D* steps() {
    std::vector<std::uint8_t> px = patternPixels(96, 64, false);
    for (int y = 32; y < 64; ++y)
        std::fill_n(px.begin() + (std::ptrdiff_t(y) * 96 + 64) * 4, 32 * 4, std::uint8_t(0));
    return TextureCache::getInstance()->addImage(Image::createWithRGBA(96, 64, px, false), "steps");
}

Sprite* placed(Sprite* s, Node* parent, Vec2 at, float scale = 1) {
    s->setPosition(at);
    s->setScale(scale);
    parent->addChild(s);
    return s;
}

// Under every case: two discs (a texture each, so each is a draw of its own) where a cover
// of the case may hide them, at (110, 210) and (220, 330), 30 points of radius.
void discs(Node* s) {
    placed(Sprite::createWithTexture(softDisc("disc-a")), s, {110, 210});
    placed(Sprite::createWithTexture(softDisc("disc-b")), s, {220, 330});
}

// A cover over both discs: 200 x 240 points from (65, 150), opaque.
Sprite* cover(Node* s) {
    return placed(Sprite::createWithTexture(picture("cover", 100, 120)), s, {165, 270}, 2);
}

// A node that scissors (or stencils) what it draws, as a clipping node does: its children
// go out in a flush of their own with the test on.
class ClippingNode : public Node {
public:
    static ClippingNode* create(GLenum test) {
        ClippingNode* n = createAutoreleased<ClippingNode>();
        n->test_ = test;
        return n;
    }
    void visit() override {
        Renderer* r = Renderer::getInstance();
        r->flush();
        glEnable(test_);
        glScissor(0, 0, 320, 480);
        glStencilFunc(GL_ALWAYS, 0, 0xff);
        Node::visit();
        r->flush();
        glDisable(test_);
    }

private:
    GLenum test_ = GL_SCISSOR_TEST;
};

// The default program's picture, drawn by a program of its own.
const char* const kOwnFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// A 200 x 240 render texture over both discs, cleared to a colour of the given alpha; with a
// window, a picture drawn into it over the first disc takes alpha away there, as the x-ray's
// window does; painted over, an opaque picture then covers the whole texture (its alpha
// written or not).
void renderTextureOver(Scene* s, float alpha, bool window, bool paintedOver = false,
                       bool alphaWritable = true) {
    discs(s);
    RenderTexture* rt = RenderTexture::create(200, 240);
    rt->beginWithClear(0.3f, 0.6f, 0.9f, alpha);
    if (window) {
        Sprite* cut = Sprite::createWithTexture(picture("window", 70, 70));
        cut->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
        cut->setPosition(50, 60); // the first disc, in the texture's points
        cut->visit();
    }
    if (paintedOver) {
        Sprite* over = Sprite::createWithTexture(picture("cover", 100, 120));
        over->setPosition(100, 120);
        over->setScale(2);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, alphaWritable ? GL_TRUE : GL_FALSE);
        over->visit();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    rt->end();
    rt->setPosition(160, 270);
    s->addChild(rt);
}

// A 200 x 240 render texture over both discs, clear but for its lower half (over the first
// disc), painted opaque and kept still at once, as a moving still layer's copy is: its
// measured opaque cells cover like a picture's, the rows flipped as a target stores them.
void keptStillOver(Scene* s, float turn) {
    discs(s);
    RenderTexture* rt = RenderTexture::create(200, 240);
    rt->beginWithClear(0, 0, 0, 0);
    Sprite* lower = Sprite::createWithTexture(picture("lower-half", 100, 60));
    lower->setPosition(100, 60);
    lower->setScale(2);
    lower->visit();
    rt->end();
    rt->keepStillNow(true);
    rt->setPosition(160, 270);
    rt->setRotation(turn);
    s->addChild(rt);
}

// A render-texture pass of two top-level visits, the discs and then the cover, joined into
// one flush or not, shown over the frame.
void twoVisitPass(Scene* s, bool joined) {
    RenderTexture* rt = RenderTexture::create(320, 480);
    Scene* under = Scene::create();
    discs(under);
    Scene* over = Scene::create();
    cover(over);
    rt->beginWithClear(0, 0, 0, 0);
    {
        std::optional<Renderer::JoinedVisits> join;
        if (joined) join.emplace();
        under->visit();
        over->visit();
    }
    rt->end();
    rt->setPosition(160, 240);
    s->addChild(rt);
}

// The default vertex stage, with every vertex moved 200 points to the right: what a box
// around the queued vertices says of where it draws no longer holds. (Were the default
// source to change, the default itself comes back and the case fails: its draw is left out.)
std::string shiftingVertex() {
    std::string source = GLProgram::defaultVertexSource();
    const std::string from = "a_position * u_projection.xy";
    const std::size_t at = source.find(from);
    if (at != std::string::npos)
        source.replace(at, from.size(), "(a_position + vec2(200.0, 0.0)) * u_projection.xy");
    return source;
}

// Pictures that draw nothing: wholly outside the 320 x 480 frame, one past each side (a texture
// each, so each is a draw of its own), and a turned disc far from its picture's sides, which draws
// its bands as a mesh rather than as quads.
void nothingDrawn(Node* s) {
    placed(Sprite::createWithTexture(picture("off-left", 40, 40)), s, {-20, 200});
    placed(Sprite::createWithTexture(picture("off-right", 40, 40)), s, {340, 200});
    placed(Sprite::createWithTexture(picture("off-below", 40, 40)), s, {160, -20});
    placed(Sprite::createWithTexture(picture("off-above", 40, 40)), s, {160, 500});
    placed(Sprite::createWithTexture(softDisc("off-turned", 100)), s, {-60, 100})->setRotation(3);
    // Scaled to nothing, a picture in the middle of the frame draws nothing either.
    placed(Sprite::createWithTexture(picture("shrunk", 40, 40)), s, {160, 240}, 0);
}

struct OcclusionCase {
    const char* name;
    std::function<void(Scene*)> build;
    // Occlusion leaves something out (fill falls) or nothing (the same fill).
    bool hides;
    // Draw calls that occlusion saves (whole commands left out).
    std::size_t drawsSaved = 0;
    // 0: byte for byte. 1: a cut quad's pieces interpolate their texture coordinates from
    // their own corners, a float rounding apart from the whole quad's: a channel may land a
    // step off where a pixel centre falls on a step of the filter's weights.
    int maxStep = 0;
};

class OcclusionTest : public harness::GLFixture,
                      public ::testing::WithParamInterface<OcclusionCase> {
protected:
    void TearDown() override {
        Renderer::setOcclusion(true);
        harness::GLFixture::TearDown();
    }

    struct Frame {
        std::vector<std::uint8_t> pixels;
        double fill;
        std::size_t draws;
    };

    Frame frame(bool occluding) {
        Renderer::setOcclusion(occluding);
        Scene* scene = Scene::create();
        GetParam().build(scene);
        runScene(scene);
        step();
        Frame f{context()->readFrame(), Renderer::getInstance()->fillLastFrame(),
                Renderer::getInstance()->drawCallsLastFrame()};
        return f;
    }
};

TEST_P(OcclusionTest, DrawsTheFrameOfEveryQuadWithLessFill) {
    const Frame all = frame(false);
    const Frame occluded = frame(true);
    ASSERT_EQ(all.pixels.size(), occluded.pixels.size());
    std::size_t differing = 0, first = 0;
    int step = 0;
    for (std::size_t i = 0; i < all.pixels.size(); ++i) {
        if (all.pixels[i] == occluded.pixels[i]) continue;
        if (differing++ == 0) first = i;
        step = std::max(step, std::abs(int(all.pixels[i]) - int(occluded.pixels[i])));
    }
    const OcclusionCase& c = GetParam();
    EXPECT_LE(step, c.maxStep) << differing << " channels differ, the first at x "
                               << first / 4 % 320 << ", row " << first / 4 / 320;
    if (c.maxStep == 0) {
        EXPECT_EQ(differing, 0u);
    }
    EXPECT_LE(differing, all.pixels.size() / 1000);
    if (c.hides) {
        EXPECT_LT(occluded.fill, all.fill - 0.01);
    } else {
        EXPECT_NEAR(occluded.fill, all.fill, 1e-9);
    }
    EXPECT_EQ(occluded.draws + c.drawsSaved, all.draws);
}

const OcclusionCase kCases[] = {
    // Both discs lie wholly under the cover: their draws go.
    {"HiddenUnderOpaque",
     [](Scene* s) {
         discs(s);
         cover(s);
     },
     true, 2},
    // The cover's clear and soft rim hides nothing; its opaque cells (from (77, 148) to
    // (253, 388), the cells next to the soft rim left out) still hide both discs.
    {"HiddenUnderAnOpaqueMiddle",
     [](Scene* s) {
         discs(s);
         placed(Sprite::createWithTexture(picture("rimmed", 240, 300, true)), s, {165, 270});
     },
     true, 2},
    // Two opaque boxes of one picture, one on the other, meeting between pixel rows: every
    // pixel row between them still has its centre in one of them, so a dot under both is
    // hidden whole, not left as a sliver along the row where they meet.
    {"HiddenUnderTwoBoxesMeetingOffAPixelEdge",
     [](Scene* s) {
         placed(Sprite::createWithTexture(softDisc("gap-dot", 40)), s, {130, 260});
         placed(Sprite::createWithTexture(steps()), s, {160, 240.3f}, 1.25f);
     },
     true, 1},
    // A picture whose top edge lies 0.3 points above the cover's: that strip holds no pixel
    // centre, so nothing of it is drawn and its draw goes with the discs'.
    {"LeftOnlyAStripWithoutAPixel",
     [](Scene* s) {
         discs(s);
         placed(Sprite::createWithTexture(picture("strip", 40, 40)), s, {160, 370.3f});
         cover(s);
     },
     true, 3},
    // A turned picture draws a mesh (its bands), never cut: hidden whole, it goes too.
    {"TurnedMeshHiddenUnderOpaque",
     [](Scene* s) {
         // Drawn first: before any quad that the walk passes.
         placed(Sprite::createWithTexture(opaqueDisc("turned-under")), s, {150, 260}, 0.25f)
             ->setRotation(3);
         discs(s);
         cover(s);
     },
     true, 3},
    // Drawn before them, the cover hides nothing.
    {"CoverDrawnFirst",
     [](Scene* s) {
         cover(s);
         discs(s);
     },
     false},
    // A backdrop over the whole frame is cut back to what the cover leaves.
    {"BackdropCutAroundTheCover",
     [](Scene* s) {
         Sprite* back = Sprite::createWithTexture(picture("backdrop", 160, 240));
         back->setAnchorPoint({0, 0});
         back->setScale(2);
         s->addChild(back);
         cover(s);
     },
     true, 0, 1},
    // Turned by a right angle, an unturned picture still.
    {"CoverTurnedByARightAngle",
     [](Scene* s) {
         discs(s);
         placed(Sprite::createWithTexture(picture("cover", 100, 120)), s, {165, 270}, 2.4f)
             ->setRotation(90);
     },
     true, 2},
    // A tint keeps the picture opaque: it still covers.
    {"TintedCover",
     [](Scene* s) {
         discs(s);
         cover(s)->setColor({200, 120, 60});
     },
     true, 2},
    {"FadedCover",
     [](Scene* s) {
         discs(s);
         cover(s)->setOpacity(254);
     },
     false},
    // Turned, an unturned box inside its opaque rectangle still covers: here both discs.
    {"TurnedCover",
     [](Scene* s) {
         discs(s);
         cover(s)->setRotation(3);
     },
     true, 2},
    // A turned disc draws its bands as a mesh: a box inside its opaque middle covers.
    {"TurnedMeshCover",
     [](Scene* s) {
         discs(s);
         placed(Sprite::createWithTexture(opaqueDisc("opaque-disc")), s, {165, 270}, 1.2f)
             ->setRotation(3);
     },
     true, 2},
    {"TurnedFadedMeshCover",
     [](Scene* s) {
         discs(s);
         Sprite* c =
             placed(Sprite::createWithTexture(opaqueDisc("opaque-disc")), s, {165, 270}, 1.2f);
         c->setRotation(3);
         c->setOpacity(254);
     },
     false},
    // Showing only the right half of its picture, a turned cover covers only what it shows:
    // some bands of the second disc, no whole disc, and the first disc not at all.
    {"TurnedCoverOfPartOfItsPicture",
     [](Scene* s) {
         discs(s);
         placed(Sprite::createWithTexture(picture("cover", 100, 120), Rect(50, 0, 50, 120)), s,
                {165, 270}, 2)
             ->setRotation(3);
     },
     true},
    {"AddingCover",
     [](Scene* s) {
         discs(s);
         cover(s)->setBlendFunc({GL_ONE, GL_ONE});
     },
     false},
    {"CoverWithAProgramOfItsOwn",
     [](Scene* s) {
         discs(s);
         cover(s)->setShaderProgram(
             GLProgram::create(GLProgram::defaultVertexSource(), kOwnFragment));
     },
     false},
    // A render texture's picture is never measured; cleared to opaque, it is opaque until a
    // draw lowers its alpha, and then everywhere but around that draw.
    {"RenderTextureCover", [](Scene* s) { renderTextureOver(s, 1, false); }, true, 2},
    {"RenderTextureClearedSeeThrough", [](Scene* s) { renderTextureOver(s, 0.5f, false); }, false},
    {"RenderTextureWithAWindowOverADisc", [](Scene* s) { renderTextureOver(s, 1, true); }, true, 1,
     1},
    // An opaque picture drawn over the whole texture after the window makes it opaque again.
    {"RenderTextureOpaqueAgainOverItsWindow", [](Scene* s) { renderTextureOver(s, 1, true, true); },
     true, 2},
    // Painted over with alpha not writable, the window keeps its alpha: the first disc shows.
    {"RenderTexturePaintedOverWithoutAlpha",
     [](Scene* s) { renderTextureOver(s, 1, true, true, false); }, true, 1, 1},
    // Kept still at once, the texture's opaque lower half hides the first disc, upright and
    // turned; the second disc shows through its clear upper half.
    {"RenderTextureKeptStill", [](Scene* s) { keptStillOver(s, 0); }, true, 1},
    {"RenderTextureKeptStillTurned", [](Scene* s) { keptStillOver(s, 3); }, true, 1},
    // Inside a render-texture pass the same holds as in the frame: the discs drawn into the
    // texture under the cover go, and the texture shows the same picture.
    {"InsideARenderTexturePass",
     [](Scene* s) {
         RenderTexture* rt = RenderTexture::create(320, 480);
         Scene* pass = Scene::create();
         discs(pass);
         cover(pass);
         rt->beginWithClear(0, 0, 0, 0);
         pass->visit();
         rt->end();
         rt->setPosition(160, 240);
         s->addChild(rt);
     },
     true, 2},
    // Two top-level visits flush one after the other: the cover of the second cannot take
    // back what the first drew.
    {"SeparateVisitsOfAPass", [](Scene* s) { twoVisitPass(s, false); }, false},
    // Joined, they go out in one flush, and the cover hides the discs as in one visit.
    {"JoinedVisitsOfAPass", [](Scene* s) { twoVisitPass(s, true); }, true, 2},
    // What lies outside the frame draws nothing: its draws go, and every pixel stays.
    {"OutsideTheFrame",
     [](Scene* s) {
         discs(s);
         nothingDrawn(s);
     },
     false, 6},
    // A picture reaching 0.6 points into the frame covers the first pixel centres: it stays.
    {"ReachingIntoTheFrame",
     [](Scene* s) {
         discs(s);
         placed(Sprite::createWithTexture(picture("reaching", 40, 40)), s, {-19.4f, 200});
         placed(Sprite::createWithTexture(picture("reaching-top", 40, 40)), s, {160, 499.4f});
     },
     false},
    // A vertex stage of its own may draw the picture elsewhere than it was queued: kept.
    {"OutsideButMovedByItsVertexStage",
     [](Scene* s) {
         discs(s);
         placed(Sprite::createWithTexture(picture("moved", 40, 40)), s, {-100, 200})
             ->setShaderProgram(GLProgram::create(shiftingVertex(), kOwnFragment));
     },
     false},
    // Queued under the cover, it is drawn 200 points to the right of it: kept, and what the
    // cover hides of the second disc still goes.
    {"UnderACoverButMovedByItsVertexStage",
     [](Scene* s) {
         placed(Sprite::createWithTexture(picture("moved-out", 40, 40)), s, {110, 300})
             ->setShaderProgram(GLProgram::create(shiftingVertex(), kOwnFragment));
         discs(s);
         cover(s);
     },
     true, 2},
    // A scissor or a stencil hides nothing, yet what lies outside the frame still goes.
    {"OutsideAScissoredFlush",
     [](Scene* s) {
         ClippingNode* clip = ClippingNode::create(GL_SCISSOR_TEST);
         s->addChild(clip);
         discs(clip);
         nothingDrawn(clip);
     },
     false, 6},
    {"ScissoredFlush",
     [](Scene* s) {
         ClippingNode* clip = ClippingNode::create(GL_SCISSOR_TEST);
         s->addChild(clip);
         discs(clip);
         placed(Sprite::createWithTexture(picture("cover", 100, 120)), clip, {165, 270}, 2);
     },
     false},
    {"StencilledFlush",
     [](Scene* s) {
         ClippingNode* clip = ClippingNode::create(GL_STENCIL_TEST);
         s->addChild(clip);
         discs(clip);
         placed(Sprite::createWithTexture(picture("cover", 100, 120)), clip, {165, 270}, 2);
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Kinds, OcclusionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace stagekit
