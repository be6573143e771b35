#pragma once
// A blend function by its OpenGL ES factors (source, destination), as drawing nodes take it.

#include <GLES2/gl2.h>

namespace stagekit {

struct BlendFunc {
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;

    // The default for premultiplied pictures: (ONE, ONE_MINUS_SRC_ALPHA).
    static constexpr BlendFunc premultiplied() { return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}; }
    // Straight alpha: (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
    static constexpr BlendFunc straight() { return {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}; }
    // Replace the destination: (ONE, ZERO).
    static constexpr BlendFunc replace() { return {GL_ONE, GL_ZERO}; }
    constexpr bool operator==(const BlendFunc&) const = default;

    // True when a source of all zero (colour and alpha) leaves the target as it was: the
    // destination factor is one where the source alpha and colour are zero, and every
    // source factor times zero is zero.
    constexpr bool zeroKeepsTarget() const {
        return dst == GL_ONE_MINUS_SRC_ALPHA || dst == GL_ONE || dst == GL_ONE_MINUS_SRC_COLOR;
    }
};

// A node whose drawing takes a blend function.
class BlendProtocol {
public:
    virtual ~BlendProtocol() = default;
    virtual void setBlendFunc(BlendFunc blend) = 0;
    virtual BlendFunc getBlendFunc() const = 0;
};

} // namespace stagekit
