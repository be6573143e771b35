#include "treatment/PlasterBake.hpp"

#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/Texture2D.hpp"

#include <GLES2/gl2.h>

using namespace stagekit;

Texture2D* PlasterBake::cutToOutline(Sprite* picture, Sprite* mask, float ox, float oy) {
    if (!picture || !mask || !mask->getTexture()) return nullptr;
    const Vec2 picturePlace = picture->getPosition();
    const Vec2 maskPlace = mask->getPosition();
    const Size p = picture->getContentSize();
    const Size m = mask->getContentSize();
    // The part of the picture under the mask lands on the texture's origin.
    picture->setPosition(p.width / 2 - maskPlace.x + m.width / 2 - ox,
                         p.height / 2 - maskPlace.y + m.height / 2 + oy);
    mask->setPosition(m.width / 2, m.height / 2);
    RenderTexture* cut =
        RenderTexture::create(static_cast<int>(m.width), static_cast<int>(m.height));
    if (cut) {
        // The mask replaces whatever is there, texel for texel (no blur at its edge); the
        // picture then keeps only as much of itself as the mask's alpha lets through.
        mask->setBlendFunc(BlendFunc::replace());
        mask->getTexture()->setAliasTexParameters();
        picture->setBlendFunc({GL_DST_ALPHA, GL_ZERO});
        cut->begin();
        mask->visit();
        picture->visit();
        cut->end();
    }
    picture->setPosition(picturePlace);
    mask->setPosition(maskPlace);
    return cut ? cut->getTexture() : nullptr;
}
