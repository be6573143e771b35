#include "stagekit/render/Renderer.hpp"

#include "render/CoveredArea.hpp"
#include "render/DrawnBox.hpp"
#include "render/Occluder.hpp"
#include "render/SpareTextures.hpp"

#include "stagekit/actions/Animate.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/GLContext.hpp"
#include "stagekit/render/GLProgram.hpp"
#include "stagekit/render/MovingStillLayer.hpp"
#include "stagekit/render/PicturePreloader.hpp"
#include "stagekit/render/RenderTexture.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/Texture2D.hpp"
#include "stagekit/render/TextureCache.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace stagekit {

namespace {
std::unique_ptr<Renderer>& slot() {
    static std::unique_ptr<Renderer> renderer;
    return renderer;
}
// Renderer::setOcclusion: process-wide like Sprite::setTrimming, so that a test or a comparison
// can switch it before the renderer of the run is made.
bool occlusion = true;

// 16-bit indices (all that ES 2.0 guarantees) address at most this many vertices per draw.
constexpr std::size_t kMaxBatchVertices = 65536;

// Pixels that the triangles (or quads, when quadsOnly) of indices cover in a target of
// width x height points.
double coveredPoints(const std::vector<Vertex>& vertices, std::size_t chunk,
                     const std::uint16_t* indices, std::size_t count, bool quadsOnly, float width,
                     float height) {
    double sum = 0;
    auto at = [&](std::uint16_t i) {
        const Vertex& v = vertices[chunk + i];
        return Vec2{v.x, v.y};
    };
    if (quadsOnly) {
        // Six indices a quad, its corners at the first index and the three after it.
        for (std::size_t q = 0; q + 6 <= count; q += 6) {
            const std::uint16_t b = indices[q];
            const Vec2 corners[4] = {at(b), at(std::uint16_t(b + 1)), at(std::uint16_t(b + 3)),
                                     at(std::uint16_t(b + 2))};
            sum += render::coveredArea(corners, 4, width, height);
        }
        return sum;
    }
    for (std::size_t t = 0; t + 3 <= count; t += 3) {
        const Vec2 corners[3] = {at(indices[t]), at(indices[t + 1]), at(indices[t + 2])};
        sum += render::coveredArea(corners, 3, width, height);
    }
    return sum;
}
} // namespace

// Null before create succeeds and after destroy, so callers have to check it.
Renderer* Renderer::getInstance() {
    return slot().get();
}

Renderer* Renderer::create(GLContext* context) {
    destroy();
    // The slot is filled before setUp runs, so anything setUp calls can already reach the renderer
    // through getInstance. A failed setup empties it again.
    slot().reset(new Renderer());
    if (!slot()->setUp(context)) {
        slot().reset();
        return nullptr;
    }
    return slot().get();
}

void Renderer::destroy() {
    if (!slot()) return;
    Animate::setFramePreparer({});
    // Textures free their GL names while the context still exists.
    PicturePreloader::purge();
    TextureCache::purge();
    Node::setVisitObserver(nullptr);
    slot().reset();
}

bool Renderer::setUp(GLContext* context) {
    context_ = context;
    defaultProgram_ = GLProgram::defaultProgram();
    if (!defaultProgram_) return false;
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Texture2D::createWithRGBA(1, 1, white, true);
    if (!white_) return false;
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The grid the rasteriser snaps corners to (GL ES asks for 4 bits at least).
    GLint subpixelBits = 4;
    glGetIntegerv(GL_SUBPIXEL_BITS, &subpixelBits);
    subpixelStep_ = 1.0 / double(1 << std::clamp(subpixelBits, 4, 16));
    vertices_.reserve(4096);
    indices_.reserve(6144);
    targets_ = {frameTarget()};
    Node::setVisitObserver(this);
    installDrawHook();
    // Image menu items show sprites once a renderer exists.
    MenuItemImage::setImageFactory([](const std::string& file) -> Node* {
        if (Sprite* sprite = Sprite::create(file)) return sprite;
        return Sprite::create(); // the loader logged the missing picture
    });
    Animate::setFramePreparer([](const std::vector<std::string>& pictures) {
        TextureCache* cache = TextureCache::getInstance();
        std::vector<Ref<Object>> held;
        // A missing picture is left to the frame that shows it, which logs it.
        for (const std::string& picture : pictures) {
            Texture2D* texture = cache->textureForKey(picture);
            if (!texture && FileUtils::isFileExist(FileUtils::fullPathForFilename(picture)))
                texture = cache->addImage(picture);
            if (texture) held.emplace_back(texture);
        }
        return held;
    });
    return true;
}

bool Renderer::restoreOnNewContext(GLContext* context) {
    // Nothing queued for the old context is drawn; its names mean nothing any more, and a
    // delete with them could hit objects the new context numbered alike.
    dropQueued();
    stillsDue_.clear();
    vbo_ = ibo_ = 0;
    vboBytes_ = iboBytes_ = 0;
    GLProgram::forgetAllNames();
    Texture2D::forgetAllNames();
    RenderTexture::forgetAllNames();

    context_ = context;
    ++contextCount_;
    invalidateState();
    // Programs, then textures (render textures' own among them, cleared), then the
    // framebuffers of the render textures on those textures. Every flush sets the GL state
    // its draws rely on, so no defaults need setting here.
    GLProgram::remakeAll();
    Texture2D::remakeAll();
    RenderTexture::remakeAll();
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    targets_ = {frameTarget()};
    stack_.assign(1, AffineTransform::identity());
    visitDepth_ = 0;
    applyTarget(targets_[0]);
    installDrawHook();
    return defaultProgram_ && defaultProgram_->name() != 0;
}

Renderer::~Renderer() {
    commands_.clear();
    // The context is still current: the storage kept for reuse goes with the renderer.
    render::SpareTextures::release();
    white_.reset();
    defaultProgram_.reset();
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

void Renderer::installDrawHook() {
    Director::getInstance()->setDrawHook([this](Scene* scene) { frameHook(scene); });
}

void Renderer::frameHook(Scene* scene) {
    ++framesRun_;
    if (!onDemand_) {
        drawFrame(scene);
        return;
    }
    // Everything but the frame's own drawing happens as in a drawn frame: what game code
    // queued goes out, and a render texture it began and never ended is dropped as a target.
    flush();
    resetTargets();
    // What the step drew (game code painting render textures) counts with this frame, as it
    // does when every frame is drawn; the counts of the frame before, never drawn, go.
    stepDrawCalls_ = drawCalls_;
    stepTextures_.swap(textures_);
    stepFilled_ = filled_;
    filled_ = 0;
    drawCalls_ = 0;
    textures_.clear();
    frameDue_ = true;
    // Counted in every frame run, drawn or not, moving still layers make the same copies as
    // when every frame is drawn.
    MovingStillLayer::countLooks(*this);
}

void Renderer::forgetDrawnSinceFrame() {
    flush();
    filled_ = stepFilled_ = 0;
    drawCalls_ = stepDrawCalls_ = 0;
    textures_.clear();
    stepTextures_.clear();
}

void Renderer::drawPendingFrame() {
    if (!frameDue_) return;
    drawCalls_ += stepDrawCalls_;
    filled_ += stepFilled_;
    for (GLuint name : stepTextures_)
        if (std::find(textures_.begin(), textures_.end(), name) == textures_.end())
            textures_.push_back(name);
    drawFrame(Director::getInstance()->getRunningScene());
}

void Renderer::resetTargets() {
    targets_.assign(1, frameTarget());
    stack_.assign(1, AffineTransform::identity());
    visitDepth_ = 0;
    applyTarget(targets_[0]);
}

void Renderer::drawFrame(Scene* scene) {
    frameDue_ = false;
    ++framesDrawn_;
    flush();
    // Render textures begun and never ended must not swallow the frame.
    resetTargets();
    // The copies the last frame found due, made before this frame queues anything: the read
    // back then waits for nothing but the target itself (at the end of the frame it waited
    // for the whole frame's rasterising, 1-1.7 ms).
    if (!stillsDue_.empty()) makeStillCopies();
    // Drawn on demand, the frame's look was counted when it ran.
    if (!onDemand_) MovingStillLayer::countLooks(*this);
    MovingStillLayer::makeDueCopies(*this);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (scene) scene->visit();
    flush();
    lastFrameDrawCalls_ = drawCalls_;
    drawCalls_ = 0;
    lastFrameTextures_ = textures_.size();
    textures_.clear();
    const Target frame = frameTarget();
    const double screen = double(frame.width) * double(frame.height);
    lastFrameFill_ = screen > 0 ? filled_ / screen : 0;
    filled_ = 0;
}

void Renderer::makeStillCopies() {
    for (const Ref<Texture2D>& texture : stillsDue_) {
        // Written again since it was found, or its render texture gone: no copy.
        if (texture->stillName_ || !texture->readFramebuffer_ ||
            framesDrawn_ < texture->writtenAtFrame_ + kStillAfterFrames)
            continue;
        texture->makeStillCopy();
    }
    stillsDue_.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, currentFramebuffer());
}

// --- model-view ----------------------------------------------------------------------------

void Renderer::pushModelView(const AffineTransform& t) {
    // The new transform stands on the right, so a point goes through the node's own transform
    // first and its parents' afterwards.
    stack_.push_back(stack_.back() * t);
}

void Renderer::pushModelViewBase(const AffineTransform& t) {
    // Replaces the accumulated transform instead of multiplying by it. popModelView undoes both
    // kinds of push.
    stack_.push_back(t);
}

void Renderer::popModelView() {
    // The bottom entry stays, because pushModelView needs a back() to multiply with.
    if (stack_.size() > 1) stack_.pop_back();
}

void Renderer::willVisit(const Node& node) {
    // Calls nest as the tree does: a child visited by its parent raises the depth to 2 or more, so
    // only the outermost didVisit brings it back to 0 and flushes.
    ++visitDepth_;
    pushModelView(node.nodeToParentTransform());
}

void Renderer::didVisit(const Node&) {
    popModelView();
    // A top-level visit (one that game code made, not a parent) leaves nothing queued, so
    // GL state that the caller changes next applies only to what it draws next.
    if (--visitDepth_ <= 0) {
        visitDepth_ = 0;
        if (joinedVisits_ == 0) flush();
    }
}

Renderer::JoinedVisits::JoinedVisits() {
    if (Renderer* r = Renderer::getInstance()) ++r->joinedVisits_;
}

Renderer::JoinedVisits::~JoinedVisits() {
    Renderer* r = Renderer::getInstance();
    if (!r || r->joinedVisits_ == 0) return;
    if (--r->joinedVisits_ == 0 && r->visitDepth_ == 0) r->flush();
}

// --- targets -------------------------------------------------------------------------------

void Renderer::applyTarget(const Target& t) {
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glViewport(0, 0, t.width, t.height);
}

void Renderer::pushTarget(GLuint fbo, int width, int height, Texture2D* drawnInto) {
    flush();
    targets_.push_back({fbo, width, height, float(width), float(height), drawnInto});
    applyTarget(targets_.back());
}

void Renderer::popTarget() {
    // Flushed while the pushed target is still on top, so its last draws land in it and not in the
    // one below.
    flush();
    if (targets_.size() > 1) targets_.pop_back();
    applyTarget(targets_.back());
}

GLuint Renderer::currentFramebuffer() const {
    return targets_.back().fbo;
}

std::array<float, 4> Renderer::projection() const {
    const Target& t = targets_.back();
    // Scale in the first two numbers, offset in the last two, taking the target to GL's -1 to 1.
    // For a width of 800, x = 0 gives -1, x = 400 gives 0 and x = 800 gives 1.
    return {2.0f / t.projWidth, 2.0f / t.projHeight, -1.0f, -1.0f};
}

Renderer::TargetExtent Renderer::currentTargetExtent() const {
    const Target& t = targets_.back();
    return {t.width, t.height, t.projWidth, t.projHeight};
}

float Renderer::pixelsPerPoint() const {
    const Target& t = targets_.back();
    return std::sqrt(float(t.width) / t.projWidth * float(t.height) / t.projHeight);
}

void Renderer::invalidateState() {
    // Every flush sets the whole state it relies on, so there is no cache to forget; this
    // stays the one place to add one.
}

void Renderer::willDrawRawGL() {
    flush();
    if (Texture2D* texture = targets_.back().drawnInto.get()) texture->targetUnknown();
}

// --- batching ------------------------------------------------------------------------------

std::uint16_t Renderer::reserve(Texture2D* texture, BlendFunc blend, GLProgram* program,
                                std::size_t vertexCount) {
    if (!texture) texture = white_.get();
    if (!program) program = defaultProgram_.get();
    const bool newChunk = vertices_.size() - chunkStart_ + vertexCount > kMaxBatchVertices;
    if (newChunk) chunkStart_ = vertices_.size();
    if (commands_.empty() || newChunk || texture != lastTexture_ || program != lastProgram_ ||
        !(blend == lastBlend_)) {
        // A picture still being decoded goes up now, not in the middle of the flush.
        texture->getName();
        commands_.push_back({texture, program, blend, chunkStart_, indices_.size(), 0, true});
        lastTexture_ = texture;
        lastProgram_ = program;
        lastBlend_ = blend;
    }
    return static_cast<std::uint16_t>(vertices_.size() - chunkStart_);
}

void Renderer::drawQuads(Texture2D* texture, BlendFunc blend, const Vertex* vertices,
                         std::size_t quads, GLProgram* program) {
    if (quads == 0) return;
    if (quads * 4 > kMaxBatchVertices) {
        // At most 16384 quads fit in one chunk. 20000 become two calls of 10000, made in order so
        // that later quads still cover earlier ones.
        const std::size_t half = quads / 2;
        drawQuads(texture, blend, vertices, half, program);
        drawQuads(texture, blend, vertices + half * 4, quads - half, program);
        return;
    }
    // The base has to be taken before the vertices are appended, since it is computed from the
    // current size.
    auto base = reserve(texture, blend, program, quads * 4);
    vertices_.insert(vertices_.end(), vertices, vertices + quads * 4);
    const std::size_t at = indices_.size();
    indices_.resize(at + quads * 6);
    std::uint16_t* out = &indices_[at];
    // After the last quad of a full chunk the base wraps from 65532 to 0, but the loop ends before
    // that value is used.
    for (std::size_t q = 0; q < quads; ++q, base = static_cast<std::uint16_t>(base + 4)) {
        // Corners: 0 bottom-left, 1 bottom-right, 2 top-left, 3 top-right.
        *out++ = base;
        *out++ = static_cast<std::uint16_t>(base + 1);
        *out++ = static_cast<std::uint16_t>(base + 2);
        *out++ = static_cast<std::uint16_t>(base + 2);
        *out++ = static_cast<std::uint16_t>(base + 1);
        *out++ = static_cast<std::uint16_t>(base + 3);
    }
    commands_.back().indexCount += quads * 6;
}

void Renderer::drawTriangles(Texture2D* texture, BlendFunc blend, const Vertex* vertices,
                             std::size_t vertexCount, const std::uint16_t* indices,
                             std::size_t indexCount, GLProgram* program) {
    // An indexed mesh cannot simply be cut in half as quads can, because a triangle may use
    // vertices from both halves; one too large is not drawn.
    if (vertexCount == 0 || indexCount == 0 || vertexCount > kMaxBatchVertices) return;
    const std::uint16_t base = reserve(texture, blend, program, vertexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i)
        indices_.push_back(static_cast<std::uint16_t>(base + indices[i]));
    commands_.back().indexCount += indexCount;
    // Six indices from a mesh need not describe four consecutive corners, so this keeps the
    // command off the strip path in flush, even if quads are added to it later.
    commands_.back().quadsOnly = false;
}

// Builds a fan around the first point, so the points must run round the edge of a convex shape.
// Four points give the triangles 0 1 2 and 0 2 3. Fewer than three draw nothing.
void Renderer::drawSolidPolygon(const Vec2* points, std::size_t count, Color4F color,
                                BlendFunc blend) {
    if (count < 3) return;
    auto channel = [](float v) {
        const float c = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<std::uint8_t>(c * 255 + 0.5f);
    };
    // Premultiplied, like every colour the default program sees.
    const std::uint8_t a = channel(color.a);
    // Colour is multiplied by alpha before rounding: red 1 at alpha 0.5 is stored as 128, with
    // alpha 128.
    const std::uint8_t r = channel(color.r * color.a);
    const std::uint8_t g = channel(color.g * color.a);
    const std::uint8_t b = channel(color.b * color.a);
    std::vector<Vertex> vs(count);
    const AffineTransform& m = modelView();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 p = m.apply(points[i]);
        vs[i] = {p.x, p.y, 0.5f, 0.5f, r, g, b, a};
    }
    std::vector<std::uint16_t> idx;
    for (std::size_t i = 1; i + 1 < count; ++i) {
        idx.push_back(0);
        idx.push_back(static_cast<std::uint16_t>(i));
        idx.push_back(static_cast<std::uint16_t>(i + 1));
    }
    drawTriangles(nullptr, blend, vs.data(), vs.size(), idx.data(), idx.size());
}

void Renderer::setOcclusion(bool on) {
    occlusion = on;
}

bool Renderer::isOccluding() {
    return occlusion;
}

void Renderer::occludeQueued() {
    std::vector<render::OccluderCommand> view;
    view.reserve(commands_.size());
    for (const Command& c : commands_)
        view.push_back({c.texture.get() == white_.get() ? nullptr : c.texture.get(),
                        c.program.get() == defaultProgram_.get(), c.blend, c.chunk, c.firstIndex,
                        c.indexCount, c.quadsOnly, c.program->keepsPositions()});
    const Target& t = targets_.back();
    // A stencil test may keep a cover from writing where what it hides would have: not
    // proven, so nothing is hidden. A scissor would clip both alike, but is left out as well.
    // What lies outside the target is left out under both.
    const bool covers = !glIsEnabled(GL_STENCIL_TEST) && !glIsEnabled(GL_SCISSOR_TEST);
    const render::OccluderTarget target{double(t.width) / double(t.projWidth),
                                        double(t.height) / double(t.projHeight),
                                        t.width,
                                        t.height,
                                        covers,
                                        subpixelStep_};
    if (!occluder_) occluder_ = std::make_unique<render::Occluder>();
    if (occluder_->run(vertices_, indices_, view, target) == 0) return;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        commands_[i].firstIndex = view[i].firstIndex;
        commands_[i].indexCount = view[i].indexCount;
    }
}

void Renderer::flush() {
    if (commands_.empty()) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    // One quad alone has nothing drawn after it to hide it.
    if (occlusion && indices_.size() > 6) occludeQueued();
    // The whole state these draws rely on is set here, so GL calls made by game code or
    // other libraries between two flushes cannot leak into them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    // The buffers only grow: new storage every flush costs the driver an allocation and
    // page faults each time.
    const std::size_t vertexBytes = vertices_.size() * sizeof(Vertex);
    const std::size_t indexBytes = indices_.size() * sizeof(std::uint16_t);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (vertexBytes > vboBytes_) {
        vboBytes_ = std::max(vertexBytes, vboBytes_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboBytes_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    if (indexBytes > iboBytes_) {
        iboBytes_ = std::max(indexBytes, iboBytes_ * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboBytes_), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes),
                    indices_.data());
    glEnableVertexAttribArray(GLProgram::kPositionAttribute);
    glEnableVertexAttribArray(GLProgram::kTexCoordAttribute);
    glEnableVertexAttribArray(GLProgram::kColorAttribute);
    const std::array<float, 4> proj = projection();
    const Target& target = targets_.back();
    // Points to pixels of the target, for the fill count.
    const double pixelsPerPoint = double(target.width) / double(target.projWidth) *
                                  double(target.height) / double(target.projHeight);
    GLProgram* program = nullptr;
    Texture2D* texture = nullptr;
    BlendFunc blend;
    bool blendSet = false;
    std::size_t chunk = ~std::size_t(0);
    // What a render target took, so that its sprite draws only that; and where its alpha may
    // have dropped below opaque, so that its sprite hides only what lies under texels still
    // opaque.
    const double targetX = double(target.width) / double(target.projWidth);
    const double targetY = double(target.height) / double(target.projHeight);
    render::DrawnBox drawn(targetX, targetY, target.width, target.height);
    render::DrawnBox lowered(targetX, targetY, target.width, target.height);
    // With alpha not writable, no draw of the flush changes the target's alpha: an opaque
    // picture cannot make it opaque again.
    GLboolean mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    if (target.drawnInto) glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    const bool alphaWritten = mask[3] == GL_TRUE;
    for (const Command& c : commands_) {
        if (c.indexCount == 0) continue;
        if (target.drawnInto) {
            drawn.add(&vertices_[c.chunk], &indices_[c.firstIndex], c.indexCount);
            switch (alphaOf(c)) {
            case TargetAlpha::MayLower:
                lowered.add(&vertices_[c.chunk], &indices_[c.firstIndex], c.indexCount);
                break;
            case TargetAlpha::WritesOpaque:
                // The background of a frozen picture drawn over the scene makes it opaque
                // again under it: what was lowered before it, in this flush or earlier ones,
                // is looked at quad by quad.
                if (c.quadsOnly && alphaWritten) {
                    if (lowered.bounded()) target.drawnInto->targetAlphaLowered(lowered.texels());
                    lowered.reset();
                    TexelBox inside;
                    for (std::size_t k = 0; k + 6 <= c.indexCount; k += 6)
                        if (lowered.insideQuad(&vertices_[c.chunk], &indices_[c.firstIndex + k],
                                               inside))
                            target.drawnInto->targetOpaqueOver(inside);
                }
                break;
            case TargetAlpha::Keeps:
                break;
            }
        }
        if (c.program.get() != program) {
            program = c.program.get();
            glUseProgram(program->name());
            glUniform4f(program->projectionLocation(), proj[0], proj[1], proj[2], proj[3]);
            glUniform1i(program->textureLocation(), 0);
        }
        if (c.texture.get() != texture) {
            texture = c.texture.get();
            glBindTexture(GL_TEXTURE_2D, texture->sampledName());
            if (texture->readFramebuffer_ && !texture->stillName_ &&
                framesDrawn_ >= texture->writtenAtFrame_ + kStillAfterFrames &&
                texture != target.drawnInto.get() &&
                std::none_of(stillsDue_.begin(), stillsDue_.end(),
                             [texture](const Ref<Texture2D>& t) { return t.get() == texture; }))
                stillsDue_.emplace_back(texture);
            if (std::find(textures_.begin(), textures_.end(), texture->getName()) ==
                textures_.end())
                textures_.push_back(texture->getName());
        }
        if (!blendSet || !(c.blend == blend)) {
            blendSet = true;
            blend = c.blend;
            // (ONE, ZERO) writes the source as it is: the same pixels with blending off,
            // which saves the rasteriser reading the target back.
            if (blend == BlendFunc::replace()) {
                glDisable(GL_BLEND);
            } else {
                glEnable(GL_BLEND);
                glBlendFunc(blend.src, blend.dst);
            }
        }
        if (c.chunk != chunk) {
            chunk = c.chunk;
            const std::size_t base = chunk * sizeof(Vertex);
            glVertexAttribPointer(GLProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE,
                                  sizeof(Vertex),
                                  reinterpret_cast<const void*>(base + offsetof(Vertex, x)));
            glVertexAttribPointer(GLProgram::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE,
                                  sizeof(Vertex),
                                  reinterpret_cast<const void*>(base + offsetof(Vertex, u)));
            glVertexAttribPointer(GLProgram::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE,
                                  sizeof(Vertex),
                                  reinterpret_cast<const void*>(base + offsetof(Vertex, r)));
        }
        if (c.quadsOnly && c.indexCount == 6) {
            // One quad: its four corners are already in strip order; the driver skips the
            // index scan an indexed draw costs.
            glDrawArrays(GL_TRIANGLE_STRIP, indices_[c.firstIndex], 4);
        } else {
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(c.firstIndex * sizeof(std::uint16_t)));
        }
        ++drawCalls_;
        filled_ += pixelsPerPoint * coveredPoints(vertices_, c.chunk, &indices_[c.firstIndex],
                                                  c.indexCount, c.quadsOnly, target.projWidth,
                                                  target.projHeight);
    }
    if (Texture2D* texture = target.drawnInto.get()) {
        if (drawn.bounded() && lowered.bounded()) {
            texture->targetDrawn(drawn.texels());
            texture->targetAlphaLowered(lowered.texels());
        } else {
            texture->targetUnknown();
        }
    }
    // Raw GL of custom-draw nodes after a flush has always found blending on.
    glEnable(GL_BLEND);
    dropQueued();
}

Renderer::TargetAlpha Renderer::alphaOf(const Command& c) const {
    if (c.program.get() != defaultProgram_.get()) return TargetAlpha::MayLower;
    // With the target's alpha at one, these leave it at one whatever the source's alpha:
    // source alpha times its factor and the factor of the target's add up to at least one.
    const BlendFunc b = c.blend;
    if (b == BlendFunc::premultiplied() || b == BlendFunc{GL_ONE, GL_ONE} ||
        b == BlendFunc{GL_SRC_ALPHA, GL_ONE} || b == BlendFunc{GL_ZERO, GL_ONE})
        return TargetAlpha::Keeps;
    // These write the source's alpha (straight: alpha squared plus what it leaves): one only
    // for an opaque picture at full opacity, which then writes one whatever was there.
    if (!(b == BlendFunc::replace() || b == BlendFunc::straight()) || !c.texture)
        return TargetAlpha::MayLower;
    const TexelCoverage& coverage = c.texture->coverage();
    if (!coverage.known || !coverage.opaque || c.texture->isFlippedVertically())
        return TargetAlpha::MayLower;
    for (std::size_t k = 0; k < c.indexCount; ++k)
        if (vertices_[c.chunk + indices_[c.firstIndex + k]].a != 255) return TargetAlpha::MayLower;
    return TargetAlpha::WritesOpaque;
}

void Renderer::dropQueued() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    chunkStart_ = 0;
    lastTexture_ = nullptr;
    lastProgram_ = nullptr;
}

Renderer::Target Renderer::frameTarget() const {
    const Size pixels = context_->pixelSize();
    const Size design = Director::getInstance()->getWinSize();
    return {context_->defaultFramebuffer(), int(pixels.width), int(pixels.height), design.width,
            design.height};
}

} // namespace stagekit
