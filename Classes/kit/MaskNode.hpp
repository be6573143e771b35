#pragma once
// MaskNode: shows an object with a mask picture's shape cut out of it. Wherever the mask is
// opaque the object becomes transparent; wherever the mask is transparent the object stays.
// Both are drawn into a window-size render texture, the mask with only the alpha channel
// writable, and the node shows that texture. The texture is redrawn only by mask() or
// maskWithClear(): the owner calls one again whenever the object or the mask has changed.

#include "stagekit/Node.hpp"
#include "stagekit/Ref.hpp"

namespace stagekit {
class RenderTexture;
class Sprite;
} // namespace stagekit

class MaskNode : public stagekit::Node {
public:
    ~MaskNode() override;

    // A new auto-released mask node for object and mask (both required: a null one logs
    // "Invalid sprite for object" or "Invalid sprite for mask" and gives null). Neither
    // becomes a child: each is drawn into the texture with its own position, scale and
    // rotation as window coordinates. The texture stays empty until mask() is called.
    static MaskNode* createMaskForObject(stagekit::Node* object, stagekit::Sprite* mask);

    // Redraws the texture over a transparent clear.
    void mask();
    // Redraws the texture: cleared to (r, g, b, a) (0..1), the object drawn normally, then
    // the mask drawn into the alpha channel only, leaving alpha * (1 - mask alpha).
    void maskWithClear(float r, float g, float b, float a);

    // The render texture the node shows.
    virtual stagekit::RenderTexture* getMasked() const;
    // Shows (and draws into) another render texture; the same one changes nothing.
    virtual void setMasked(stagekit::RenderTexture* masked);

    stagekit::Node* getObject() const { return object_.get(); }
    stagekit::Sprite* getMask() const { return mask_.get(); }

private:
    bool initWithObject(stagekit::Node* object, stagekit::Sprite* mask);

    stagekit::Ref<stagekit::Sprite> mask_;
    stagekit::Ref<stagekit::Node> object_;
    stagekit::Ref<stagekit::RenderTexture> masked_;
};
