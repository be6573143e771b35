#pragma once
// MaskNode: shows an object with a mask picture's shape cut out of it. Wherever the mask is
// opaque the object becomes transparent; wherever the mask is transparent the object stays.
// Both are drawn into a window-size render texture, the mask with only the alpha channel
// writable, and the node shows that texture. The texture is redrawn only by mask() or
// maskWithClear(): the owner calls one again whenever the object or the mask has changed.
// A derived node may draw several objects and cut several masks (initWithObjects).

#include "stagekit/core/Node.hpp"
#include "stagekit/core/Ref.hpp"

#include <vector>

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
    // Redraws the texture: cleared to (r, g, b, a) (0..1), the objects drawn normally in
    // order, then the masks drawn into the alpha channel only, each leaving
    // alpha * (1 - mask alpha).
    void maskWithClear(float r, float g, float b, float a);

    // The render texture the node shows.
    virtual stagekit::RenderTexture* getMasked() const;
    // Shows (and draws into) another render texture; the same one changes nothing.
    virtual void setMasked(stagekit::RenderTexture* masked);

    // The first object and the first mask.
    stagekit::Node* getObject() const { return objects_.front().get(); }
    stagekit::Sprite* getMask() const { return masks_.front().get(); }

protected:
    // True when every object and every mask is there; otherwise logs "Invalid sprite for
    // object" or "Invalid sprite for mask" (once each) and gives false, so that the factory
    // makes no node rather than one that would draw a missing object later.
    static bool checkParts(const std::vector<stagekit::Node*>& objects,
                           const std::vector<stagekit::Sprite*>& masks);
    // Keeps the objects and masks (at least one of each, none null), gives every mask the
    // erasing blend and makes the window-size texture.
    bool initWithObjects(const std::vector<stagekit::Node*>& objects,
                         const std::vector<stagekit::Sprite*>& masks);

private:
    std::vector<stagekit::Ref<stagekit::Sprite>> masks_;
    std::vector<stagekit::Ref<stagekit::Node>> objects_;
    stagekit::Ref<stagekit::RenderTexture> masked_;
};
