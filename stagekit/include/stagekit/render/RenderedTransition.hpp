#pragma once
// RenderedTransition: the base of the drawn transitions. Every frame it draws the outgoing
// and the incoming scene into render textures of the window size, then drawEffect() shows
// pieces of those pictures: moved, scaled, rotated, faded, or bent in 3D with a perspective.

#include "stagekit/core/TransitionScene.hpp"
#include "stagekit/render/RenderTexture.hpp"

#include <functional>

namespace stagekit {

// A point in 3D: the window's points for x and y, z towards the viewer.
struct Vec3 {
    float x = 0, y = 0, z = 0;
};

class RenderedTransition : public TransitionScene {
public:
    void onExit() override;

protected:
    // Makes and sets up a transition of kind T (constructed with args).
    template <class T, class... Args>
    static T* make(float duration, Scene* incoming, Args... args) {
        T* t = new T(args...);
        if (!t->initWithDuration(duration, incoming)) {
            delete t;
            return nullptr;
        }
        t->autorelease();
        return t;
    }

    // Draws the effect for progress in [0, 1] from inTexture() and outTexture().
    virtual void drawEffect(float progress) = 0;
    Texture2D* inTexture() const;
    Texture2D* outTexture() const;
    Size winSize() const;

    // Draws the part src of a scene picture (window points, origin bottom-left) mapped by t
    // (from the picture's points to the window), at the opacity (0 to 1).
    void drawPiece(Texture2D* picture, const Rect& src, const AffineTransform& t,
                   float opacity = 1) const;
    // The whole picture, scaled and rotated (degrees, clockwise) about anchor (fractions of
    // the window) which lands at position.
    void drawWhole(Texture2D* picture, Vec2 anchor, Vec2 position, float scaleX, float scaleY,
                   float rotation, float opacity = 1) const;
    // The picture as a cols x rows mesh whose unit-square points are placed in 3D by place and
    // seen through a perspective from in front of the window centre; shade (0 to 1) darkens.
    void drawMesh(Texture2D* picture, int cols, int rows,
                  const std::function<Vec3(Vec2 unit, float& shade)>& place) const;
    // Fills the window with a colour (alpha 0 to 1).
    void fillWindow(Color3B color, float alpha) const;

    // The transform that scales by (sx, sy) and rotates (degrees, clockwise) about the
    // picture point anchor and puts it at position.
    static AffineTransform placeAt(Vec2 anchor, Vec2 position, float sx, float sy, float rotation);

private:
    void drawScenes(float progress) final;
    Ref<RenderTexture> inCapture_;
    Ref<RenderTexture> outCapture_;
};

} // namespace stagekit
