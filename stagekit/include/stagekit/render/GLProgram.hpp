#pragma once
// A linked shader program. The renderer's vertices feed the attributes a_position (vec2),
// a_texCoord (vec2) and a_color (vec4, premultiplied); the uniforms u_projection (vec4:
// scale x, scale y, offset x, offset y) and u_texture (sampler2D) are set at each draw.
// A program keeps its sources: on a brand-new GL context the renderer compiles it again.

#include "stagekit/core/Object.hpp"

#include <GLES2/gl2.h>

#include <string>

namespace stagekit {

class GLProgram : public Object {
public:
    // Compiles and links the two sources; null (and a log line) on failure.
    static GLProgram* create(const std::string& vertexSource, const std::string& fragmentSource);
    // The renderer's default program: texture times vertex colour.
    static GLProgram* defaultProgram();
    // The default program's vertex stage, for a program of one's own that only changes the
    // fragment stage.
    static const char* defaultVertexSource();
    GLProgram();
    ~GLProgram() override;

    bool init(const std::string& vertexSource, const std::string& fragmentSource);
    GLuint name() const { return program_; }
    GLint projectionLocation() const { return projection_; }
    GLint textureLocation() const { return texture_; }
    // The vertex stage is the default one: vertices land where the renderer queued them.
    bool keepsPositions() const { return keepsPositions_; }

    static constexpr GLuint kPositionAttribute = 0;
    static constexpr GLuint kTexCoordAttribute = 1;
    static constexpr GLuint kColorAttribute = 2;

private:
    friend class Renderer;
    // The GL context is gone: every program's name is dropped, never deleted.
    static void forgetAllNames();
    // A new GL context is current: every program is compiled and linked again.
    static void remakeAll();
    bool build();
    std::string vertexSource_;
    std::string fragmentSource_;
    // Decided once from the source: every flush asks it of every command.
    bool keepsPositions_ = false;
    GLuint program_ = 0;
    GLint projection_ = -1;
    GLint texture_ = -1;
};

} // namespace stagekit
