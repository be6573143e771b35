/*
 * Compiles a vertex and a fragment shader into a GL program and can rebuild every live program in
 * a new context. Each object keeps its source text and enters a shared set on construction, so the
 * text outlives the GL names made from it. When a context is lost, forgetAllNames() has to run
 * before remakeAll(), because build() stores a new name over program_ without deleting the one it
 * held. GL calls here need a current context.
 */
#include "stagekit/render/GLProgram.hpp"

#include "stagekit/core/Log.hpp"

#include <set>
#include <vector>

namespace stagekit {

namespace {
// Positions arrive in the target's points; u_projection maps them to clip space without a
// matrix (the model-view was applied on the CPU when the batch was filled).
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";
constexpr const char* kFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Every live program, for a new GL context. Never destroyed: programs held by static objects
// may go after it at exit.
std::set<GLProgram*>& livePrograms() {
    static auto* programs = new std::set<GLProgram*>();
    return *programs;
}

GLuint compile(GLenum kind, const std::string& source) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // A reported length of 0 still gives one zero byte, so the log below prints as an empty
        // string.
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        SKLOG("shader does not compile: %s", log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

GLProgram* GLProgram::create(const std::string& vertexSource, const std::string& fragmentSource) {
    return createAutoreleased<GLProgram>(vertexSource, fragmentSource);
}

const char* GLProgram::defaultVertexSource() {
    return kVertexSource;
}

GLProgram* GLProgram::defaultProgram() {
    return create(kVertexSource, kFragmentSource);
}

GLProgram::GLProgram() {
    // Registered before init() runs, so a program whose first build fails is also tried again by
    // remakeAll().
    livePrograms().insert(this);
}

bool GLProgram::init(const std::string& vertexSource, const std::string& fragmentSource) {
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    // Compares the text, not the pointer: a caller passing a copy of the default vertex source
    // also gets true.
    keepsPositions_ = vertexSource_ == kVertexSource;
    return build();
}

// Only drops the names, with no GL call: in a new context the same numbers may belong to other
// objects.
void GLProgram::forgetAllNames() {
    for (GLProgram* program : livePrograms()) {
        program->program_ = 0;
        program->projection_ = program->texture_ = -1;
    }
}

void GLProgram::remakeAll() {
    for (GLProgram* program : livePrograms()) program->build();
}

bool GLProgram::build() {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource_);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource_);
    if (!vs || !fs) {
        // One of the two may have compiled; compile() has already deleted a failed one and
        // returned 0.
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Attribute locations take effect at link time, so they are bound before glLinkProgram.
    glBindAttribLocation(program_, kPositionAttribute, "a_position");
    glBindAttribLocation(program_, kTexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program_, kColorAttribute, "a_color");
    glLinkProgram(program_);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        SKLOG("shader program does not link: %s", log);
        return false;
    }
    // A uniform the shaders don't use gives -1, which glUniform calls silently ignore.
    projection_ = glGetUniformLocation(program_, "u_projection");
    texture_ = glGetUniformLocation(program_, "u_texture");
    return true;
}

GLProgram::~GLProgram() {
    livePrograms().erase(this);
    if (program_) glDeleteProgram(program_);
}

} // namespace stagekit
