// The girl's parts as the set-up makes and places them: every part's layer, z, anchor, scale
// and position for both girls in both layouts, the drawing order inside each layer, the dress,
// the layers of the mirror, and where the mirror shows her on the canvas.

#include "RigFixture.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/Sprite.hpp"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace rigtest;
using stagekit::Vec2;
using P = PatientPart;

namespace {

constexpr float kFar = 1000000;

struct PartRow {
    const char* name;
    PatientPart part;
    bool inFace; // else the body layer
    int z;
    Vec2 anchor;
    bool uniform;
    // Canvas positions: full-size girl 1, full-size girl 2, mirror girl 1, mirror girl 2.
    Vec2 at[4];
};

const PartRow kRows[] = {
    {"back hair",
     P::BackHair,
     false,
     0,
     {0.5f, 0.5f},
     false,
     {{740, 430}, {kFar, kFar}, {740, 430}, {kFar, kFar}}},
    {"body", P::Body, false, 1, {0.5f, 1}, false, {{745, 452}, {745, 452}, {745, 452}, {745, 452}}},
    {"face", P::Face, false, 1, {0.5f, 0}, false, {{744, 424}, {744, 424}, {744, 424}, {744, 424}}},
    {"left ear",
     P::EarL,
     false,
     0,
     {1, 0.5f},
     false,
     {{512, 698}, {512, 698}, {512, 698}, {512, 698}}},
    {"right ear",
     P::EarR,
     false,
     0,
     {0, 0.5f},
     false,
     {{650, 698}, {650, 698}, {960, 698}, {960, 698}}},
    {"glow",
     P::Glow,
     true,
     6,
     {0.5f, 0.5f},
     false,
     {{737, 593}, {737, 593}, {737, 593}, {737, 593}}},
    {"lips",
     P::Lips,
     true,
     3,
     {0.5f, 0.5f},
     false,
     {{742, 535}, {742, 535}, {742, 535}, {742, 535}}},
    {"nose",
     P::Nose,
     true,
     6,
     {0.5f, 0.5f},
     false,
     {{736, 643}, {736, 643}, {736, 643}, {736, 643}}},
    {"left eyelid",
     P::EyelidL,
     true,
     5,
     {0.5f, 0.5f},
     false,
     {{613, 727}, {613, 727}, {613, 727}, {613, 727}}},
    {"left eye white",
     P::EyeWhiteL,
     true,
     4,
     {0.5f, 0.5f},
     false,
     {{618, 725}, {613, 725}, {618, 725}, {613, 725}}},
    {"left eyeball",
     P::EyeballL,
     true,
     4,
     {0.5f, 0.5f},
     true,
     {{618, 722}, {613, 722}, {618, 722}, {613, 722}}},
    {"right eyelid",
     P::EyelidR,
     true,
     5,
     {0.5f, 0.5f},
     false,
     {{950, 727}, {950, 727}, {859, 727}, {859, 716}}},
    {"right eye white",
     P::EyeWhiteR,
     true,
     4,
     {0.5f, 0.5f},
     false,
     {{955, 725}, {955, 725}, {854, 725}, {854, 725}}},
    {"right eyeball",
     P::EyeballR,
     true,
     4,
     {0.5f, 0.5f},
     true,
     {{955, 722}, {955, 722}, {854, 720}, {854, 722}}},
    {"left eyebrow",
     P::EyebrowL,
     true,
     6,
     {0.5f, 0.5f},
     false,
     {{621, 808}, {621, 808}, {621, 808}, {621, 808}}},
    {"right eyebrow",
     P::EyebrowR,
     true,
     6,
     {0.5f, 0.5f},
     false,
     {{950, 808}, {950, 808}, {851, 808}, {851, 808}}},
    {"top hair",
     P::TopHair,
     true,
     7,
     {0.5f, 0.5f},
     false,
     {{740, 859}, {740, 859}, {740, 859}, {740, 859}}},
};

struct Layout {
    const char* name;
    PatientScene scene;
    int girl;
    int column;
};

const Layout kLayouts[] = {
    {"FullSizeGirl1", PatientScene::Phase1, 1, 0}, {"FullSizeGirl2", PatientScene::Phase1, 2, 1},
    {"MirrorGirl1", PatientScene::Phase2, 1, 2},   {"MirrorGirl2", PatientScene::Phase2, 2, 3},
    {"SalonGirl1", PatientScene::NailSalon, 1, 2}, {"SalonGirl2", PatientScene::NailSalon, 2, 3},
};

class Placement : public RigFixture, public ::testing::WithParamInterface<Layout> {};

// Names the case in test output.
[[maybe_unused]] void PrintTo(const Layout& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

TEST_P(Placement, EveryPartSitsOnItsSpot) {
    const Layout& l = GetParam();
    show(l.scene, l.girl);
    for (const PartRow& row : kRows) {
        SCOPED_TRACE(row.name);
        stagekit::Sprite* s = part(row.part);
        ASSERT_NE(s, nullptr);
        // In its layer, or in one of the still layers inside it.
        const stagekit::Node* layer = row.inFace ? rig().faceLayer() : rig().bodyLayer();
        EXPECT_TRUE(s->getParent() == layer || s->getParent()->getParent() == layer);
        EXPECT_EQ(s->getZOrder(), row.z);
        expectNear(s->getAnchorPoint(), row.anchor, 1e-6f, "anchor");
        const float scaleX = row.uniform ? canvas::s : canvas::sx;
        const float scaleY = row.uniform ? canvas::s : canvas::sy;
        EXPECT_FLOAT_EQ(s->getScaleX(), scaleX);
        EXPECT_FLOAT_EQ(s->getScaleY(), scaleY);
        const Vec2 want = canvas::toDesign(row.at[l.column].x, row.at[l.column].y);
        expectNear(s->getPosition(), want, 1e-3f, "position");
        if (row.part != P::Body) expectNear(rig().home(row.part), want, 1e-3f, "home");
        EXPECT_TRUE(s->isVisible());
    }
}

// The sprites a layer draws, in drawing order, a still layer's in its place; stills gets the
// parts drawn from a still layer's copy.
std::vector<const stagekit::Node*> drawingOrder(const stagekit::Node& layer,
                                                std::vector<const stagekit::Node*>& stills) {
    std::vector<const stagekit::Node*> out;
    for (const auto& child : layer.getChildren()) {
        if (dynamic_cast<const stagekit::MovingStillLayer*>(child.get())) {
            for (const auto& part : child->getChildren()) {
                out.push_back(part.get());
                stills.push_back(part.get());
            }
        } else {
            out.push_back(child.get());
        }
    }
    return out;
}

// The girl draws in the same order as ever, but that where her eyes follow the finger in the
// mirror both eye whites come before both eyeballs (they lie apart). What moves on its own in the
// scene (the eyeballs that follow, the hair and ears that lean, the blinking eyelids, girl 2's back
// hair parked away) is drawn as it is; the rest from the still layers' copies.
TEST_P(Placement, PartsDrawInTheirLayersInOrder) {
    const Layout& l = GetParam();
    show(l.scene, l.girl);
    const bool eyesFollow = l.scene != PatientScene::NailSalon;
    const bool faceFollows = l.scene == PatientScene::Phase1;
    const bool mirror = l.column >= 2;
    const std::vector<P> body = {P::BackHair, P::EarL, P::EarR, P::Body, P::Face, P::Dress};
    const std::vector<P> face =
        mirror && eyesFollow ? std::vector<P>{P::Lips,     P::EyeWhiteL, P::EyeWhiteR, P::EyeballL,
                                              P::EyeballR, P::EyelidL,   P::EyelidR,   P::Glow,
                                              P::Nose,     P::EyebrowL,  P::EyebrowR,  P::TopHair}
                             : std::vector<P>{P::Lips,     P::EyeWhiteL, P::EyeballL, P::EyeWhiteR,
                                              P::EyeballR, P::EyelidL,   P::EyelidR,  P::Glow,
                                              P::Nose,     P::EyebrowL,  P::EyebrowR, P::TopHair};
    std::vector<const stagekit::Node*> stills;
    const auto bodyOrder = drawingOrder(*rig().bodyLayer(), stills);
    const auto faceOrder = drawingOrder(*rig().faceLayer(), stills);
    ASSERT_EQ(bodyOrder.size(), body.size());
    for (std::size_t i = 0; i < body.size(); ++i)
        EXPECT_EQ(bodyOrder[i], part(body[i])) << "body layer, place " << i;
    ASSERT_EQ(faceOrder.size(), face.size());
    for (std::size_t i = 0; i < face.size(); ++i)
        EXPECT_EQ(faceOrder[i], part(face[i])) << "face layer, place " << i;
    for (P p : {P::BackHair, P::EarL, P::EarR, P::Body, P::Face, P::Dress, P::Lips, P::EyeWhiteL,
                P::EyeballL, P::EyelidL, P::Glow, P::Nose, P::EyebrowL, P::TopHair}) {
        // In the close-up all of her is drawn as it is.
        const bool moves = !mirror || p == P::EyelidL || (p == P::EyeballL && eyesFollow) ||
                           ((p == P::EarL || p == P::EarR || p == P::BackHair) && faceFollows) ||
                           (p == P::BackHair && l.girl == 2);
        const bool still = std::find(stills.begin(), stills.end(), part(p)) != stills.end();
        EXPECT_EQ(still, !moves) << "part " << int(p);
    }
}

TEST_P(Placement, DressAndLayersFollowTheLayout) {
    const Layout& l = GetParam();
    show(l.scene, l.girl);
    const bool mirror = l.column >= 2;
    stagekit::Sprite* dress = part(P::Dress);
    EXPECT_EQ(dress->isVisible(), !mirror);
    // Girl 1's dress is placed in both layouts; girl 2's only when it shows.
    if (!mirror || l.girl == 1) {
        const Vec2 at = l.girl == 1 ? Vec2{748, 356} : Vec2{747, 372};
        expectNear(dress->getPosition(), canvas::toDesign(at.x, at.y), 1e-3f, "dress");
        expectNear(dress->getAnchorPoint(), {0.5f, 1}, 1e-6f, "dress anchor");
    } else {
        expectNear(dress->getPosition(), {0, 0}, 1e-6f, "girl 2's hidden dress");
    }

    const int z = l.scene == PatientScene::NailSalon ? 13 : 2;
    for (stagekit::Node* girlLayer : {rig().bodyLayer(), rig().faceLayer()}) {
        stagekit::Node* layer = girlLayer;
        EXPECT_EQ(layer->getParent(), static_cast<stagekit::Node*>(this->layer()));
        EXPECT_EQ(layer->getZOrder(), z);
        expectNear(layer->getAnchorPoint(), {0.5f, 0}, 1e-6f, "layer anchor");
        const float scale = mirror ? 0.45f : 1.0f;
        EXPECT_FLOAT_EQ(layer->getScaleX(), scale);
        EXPECT_FLOAT_EQ(layer->getScaleY(), scale);
        const Vec2 at = mirror ? canvas::toDesign(68, 438) : Vec2{0, 0};
        expectNear(layer->getPosition(), at, 1e-3f, "layer position");
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Placement, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

using MirrorView = RigFixture;

// In the mirror a layer point (X, Y) shows at canvas (452 + 0.45 (X - 384), 438 + 0.45 Y).
TEST_F(MirrorView, GirlOneShowsInsideTheMirrorFrame) {
    show(PatientScene::Phase2, 1);
    struct Seen {
        PatientPart part;
        Vec2 canvasAt;
    };
    for (const Seen& s : {Seen{P::Face, {614.0f, 628.8f}}, Seen{P::EyeballL, {557.3f, 762.9f}},
                          Seen{P::EyeballR, {663.5f, 762.0f}}}) {
        const Vec2 world =
            part(s.part)->getParent()->convertToWorldSpace(part(s.part)->getPosition());
        expectNear({world.x / canvas::sx, world.y / canvas::sy}, s.canvasAt, 0.2f, "on the canvas");
    }
}
