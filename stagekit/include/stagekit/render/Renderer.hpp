#pragma once
// The renderer: draws the scene graph with OpenGL ES 2.0. Geometry is transformed on the CPU
// and collected into batches that share texture, blend function and program; a batch is
// flushed whenever one of them changes, when a render texture begins or ends, and before a
// top-level visit() returns, so the result is as if every node were drawn at once and game
// code may change GL state (the colour-write mask) between two visits.

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Node.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/render/BlendFunc.hpp"
#include "stagekit/render/Texture2D.hpp"

#include <GLES2/gl2.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace stagekit {

namespace render {
class Occluder;
}

class GLContext;
class GLProgram;
class Scene;

// One vertex of the renderer: position in the target's points, texture coordinate and
// premultiplied colour.
struct Vertex {
    float x, y;
    float u, v;
    std::uint8_t r, g, b, a;
};

class Renderer : public Node::VisitObserver {
public:
    // The renderer, or null before create().
    static Renderer* getInstance();
    // Creates the renderer for the current context (after one was made current) and installs
    // it: visit observer, the director's draw hook, sprite images of image menu items.
    static Renderer* create(GLContext* context);
    // Frees the renderer's GL objects (the context must still be current).
    static void destroy();
    // The GL context was lost and context, a brand-new one, is current (the phone's return
    // from the background: every GL object is gone). Forgets every old GL name without
    // deleting it, then makes everything again: the renderer's buffers, every program
    // (compiled again), every texture (pictures read again from their files, kept pixels
    // uploaded again) and every render texture (at its size, cleared). The scenes are not
    // touched. False when the default program cannot be made.
    bool restoreOnNewContext(GLContext* context);
    // True while a renderer with a live context exists (textures free their GL names then).
    static bool hasContext() { return getInstance() != nullptr; }

    // Installs the draw hook into the current director (again after Director::reset()).
    void installDrawHook();
    // Draws one frame of the scene into the default framebuffer: clear to black, projection
    // for the design size, visit, flush. The director's draw hook, unless frames are drawn
    // on demand.
    void drawFrame(Scene* scene);

    // --- frames on demand --------------------------------------------------------------
    // On demand (headless runs, tests): the frame loop's draw hook only marks the frame as
    // due, and the frame is drawn when something reads it (drawPendingFrame). A frame that
    // nobody reads is never rasterised, and rasterising is most of what a headless frame
    // costs. Drawing changes no game state, so the frame drawn late is the frame that would
    // have been drawn in the loop. Off (the default, a window): every frame is drawn.
    void setDrawOnDemand(bool onDemand) { onDemand_ = onDemand; }
    bool drawsOnDemand() const { return onDemand_; }
    // Draws the due frame, if one is due: the running scene as it stands now. Every read of
    // the frame calls it first (GLContext::readFrame, the test harness, the frame counts).
    void drawPendingFrame();
    // True when a frame ran since the last one drawn and has not been drawn.
    bool frameDue() const { return frameDue_; }
    // Frames the loop ran and frames actually drawn since the renderer was made.
    std::uint64_t framesRun() const { return framesRun_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    // The context whose default framebuffer frames go to.
    GLContext* getContext() const { return context_; }

    // --- model-view stack --------------------------------------------------------------
    // The transform from the node being drawn to the current target's points.
    const AffineTransform& modelView() const { return stack_.back(); }
    // Pushes top * t.
    void pushModelView(const AffineTransform& t);
    // Pushes t as it is (a new base: render textures start from the identity).
    void pushModelViewBase(const AffineTransform& t);
    void popModelView();

    // --- drawing -----------------------------------------------------------------------
    // Queues quads (4 vertices each, corners in order bottom-left, bottom-right, top-left,
    // top-right). A null texture draws solid colour. A null program is the default one.
    void drawQuads(Texture2D* texture, BlendFunc blend, const Vertex* vertices, std::size_t quads,
                   GLProgram* program = nullptr);
    // Queues triangles given by indices into vertices.
    void drawTriangles(Texture2D* texture, BlendFunc blend, const Vertex* vertices,
                       std::size_t vertexCount, const std::uint16_t* indices,
                       std::size_t indexCount, GLProgram* program = nullptr);
    // Queues a solid convex polygon (points in the current node's space, transformed by the
    // model-view).
    void drawSolidPolygon(const Vec2* points, std::size_t count, Color4F color, BlendFunc blend);
    // Draws everything queued. Nothing reaches GL before: batches of different textures
    // queue up in order and go out together here.
    void flush();

    // --- targets -----------------------------------------------------------------------
    // Makes fbo (width x height pixels, projection over width x height points) the current
    // target; the previous one comes back with popTarget(). Flushes first. With drawnInto (a
    // render target's texture on fbo), every flush grows the texture's drawn area by what
    // it drew (Texture2D::coverage), so that its sprite draws only that.
    void pushTarget(GLuint fbo, int width, int height, Texture2D* drawnInto = nullptr);
    void popTarget();
    // The current target's framebuffer.
    GLuint currentFramebuffer() const;
    // Forgets cached GL state (after game code or another library changed it).
    void invalidateState();
    // GL calls of the caller's own are about to draw into the current target: flushes, and a
    // render target's drawn area becomes its whole picture (raw GL cannot be bounded).
    void willDrawRawGL();

    // Draw calls of the last frame (for the benchmark and the random-input checks); a frame
    // still due is drawn first.
    std::size_t drawCallsLastFrame() {
        drawPendingFrame();
        return lastFrameDrawCalls_;
    }
    // Distinct textures those draw calls used (solid colour counts as one).
    std::size_t texturesLastFrame() {
        drawPendingFrame();
        return lastFrameTextures_;
    }

    // The fill of the last frame in screens: the pixels its draws covered, in every target
    // (the frame and the render textures drawn into, each triangle clipped to its target),
    // over the frame's pixels. 1 is the screen covered once; what a fill-bound frame costs.
    // Raw GL of custom-draw nodes is not counted. A frame still due is drawn first.
    double fillLastFrame() {
        drawPendingFrame();
        return lastFrameFill_;
    }

    // Forgets what was drawn since the last frame began (draw calls, textures, fill), so the
    // next frame counts only its own: a test harness starting a test calls it, as draws of a
    // render-texture pass outside any frame would otherwise count in the next test's frame.
    void forgetDrawnSinceFrame();

    // Frames a render target must have stayed unchanged before draws sample a still copy of
    // it (Texture2D::samplesStillCopy): half a second at 60 frames, so that a target drawn
    // into every few frames (a stroke, a tick) is never copied, and one made once (a mask, a
    // frozen picture) is copied once.
    static constexpr std::uint64_t kStillAfterFrames = 30;

    // Occlusion (on by default): a flush leaves out what an opaque picture drawn later in it
    // covers and cuts quads to what no such picture covers (render/Occluder.hpp). Off draws
    // every quad as queued, for comparing the frames.
    static void setOcclusion(bool on);
    static bool isOccluding();

    // The projection (x scale, y scale, x offset, y offset) that maps target points to clip
    // space, for programs of custom-draw nodes.
    std::array<float, 4> projection() const;
    // The current target's pixels per point (the geometric mean of across and up).
    float pixelsPerPoint() const;
    // The current target's viewport in pixels and the points its projection spans.
    struct TargetExtent {
        int width, height;
        float pointsWide, pointsHigh;
    };
    TargetExtent currentTargetExtent() const;
    // True while drawing goes to the frame (no render texture begun).
    bool drawsIntoFrame() const { return targets_.size() == 1; }
    // The GL contexts drawn with so far (1, then one more for each new context): a GL object
    // made under an earlier count is gone, or cleared.
    std::uint64_t contextCount() const { return contextCount_; }

    // While one lives, top-level visits do not flush: what they draw goes out in one flush,
    // so a picture drawn by a later visit can hide what an earlier one drew (occlusion works
    // within a flush). A top-level visit flushes so that raw GL state set between visits
    // applies only to what follows; join only visits with no such state changed between them.
    class JoinedVisits {
    public:
        JoinedVisits();
        ~JoinedVisits();
        JoinedVisits(const JoinedVisits&) = delete;
        JoinedVisits& operator=(const JoinedVisits&) = delete;
    };

    // Node::VisitObserver
    void willVisit(const Node& node) override;
    void didVisit(const Node& node) override;

    ~Renderer() override;

private:
    struct Target {
        GLuint fbo;
        int width; // viewport in pixels
        int height;
        float projWidth; // the points that the viewport shows
        float projHeight;
        // The render target's texture whose drawn area the flushes grow (null: the frame).
        Ref<Texture2D> drawnInto = nullptr;
    };
    Renderer() = default;
    bool setUp(GLContext* context);
    // The director's draw hook: draws the frame, or on demand only marks it due.
    void frameHook(Scene* scene);
    // Back to the frame as the only target, with an identity model-view.
    void resetTargets();
    void applyTarget(const Target& t);
    // The context's default framebuffer, showing the design size.
    Target frameTarget() const;
    // Forgets everything queued since the last flush.
    void dropQueued();
    // Opens a command for the key unless the last one has it, making room for vertexCount
    // more vertices in the current chunk; returns the base index of the new vertices.
    std::uint16_t reserve(Texture2D* texture, BlendFunc blend, GLProgram* program,
                          std::size_t vertexCount);

    GLContext* context_ = nullptr; // not owning: the launcher or the test fixture owns it
    std::vector<AffineTransform> stack_{AffineTransform::identity()};
    std::vector<Target> targets_;
    int visitDepth_ = 0;
    std::uint64_t contextCount_ = 1;
    int joinedVisits_ = 0; // JoinedVisits alive

    // What was queued since the last flush: vertices and indices of every draw, and the
    // commands (one per run of equal texture, blend and program) that draw them in order.
    // A chunk is a run of at most 65536 vertices that 16-bit indices can address.
    struct Command {
        Ref<Texture2D> texture;
        Ref<GLProgram> program;
        BlendFunc blend;
        std::size_t chunk;      // the chunk's first vertex
        std::size_t firstIndex; // into indices_
        std::size_t indexCount;
        // Only quads were queued (corners in strip order), so a single one can be drawn as a
        // strip without indices.
        bool quadsOnly;
    };
    // Runs the occluder over what is queued for the current target.
    void occludeQueued();
    // What the command does to a target's alpha that is one where it draws: leaves it at one,
    // writes one whatever was there, or may lower it.
    enum class TargetAlpha { Keeps, WritesOpaque, MayLower };
    TargetAlpha alphaOf(const Command& c) const;
    std::unique_ptr<render::Occluder> occluder_; // its scratch space lasts from flush to flush
    // One step of the rasteriser's subpixel grid, in pixels: how far inside a cover a pixel
    // centre must lie to be taken as hidden.
    double subpixelStep_ = 1.0 / 16;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<Command> commands_;
    std::size_t chunkStart_ = 0;
    Texture2D* lastTexture_ = nullptr; // the open command's key (kept alive by commands_)
    GLProgram* lastProgram_ = nullptr;
    BlendFunc lastBlend_;

    Ref<Texture2D> white_;
    Ref<GLProgram> defaultProgram_;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    std::size_t vboBytes_ = 0; // the buffers' storage sizes
    std::size_t iboBytes_ = 0;
    std::size_t drawCalls_ = 0;
    std::size_t lastFrameDrawCalls_ = 0;
    std::vector<GLuint> textures_; // distinct texture names drawn since the last frame began
    // Render targets sampled this frame that have stayed unchanged long enough: copied before
    // the next frame is drawn (makeStillCopies).
    std::vector<Ref<Texture2D>> stillsDue_;
    // Samples texture's texels from now on from a copy (a read back and a plain upload).
    void makeStillCopies();
    std::size_t lastFrameTextures_ = 0;
    bool onDemand_ = false;
    bool frameDue_ = false; // on demand: a frame ran and nobody has drawn it yet
    // On demand: what the due frame's step drew, added to the frame's counts when it is drawn.
    std::size_t stepDrawCalls_ = 0;
    std::vector<GLuint> stepTextures_;
    // Pixels covered since the last frame began, the due step's, and the last frame's fill.
    double filled_ = 0;
    double stepFilled_ = 0;
    double lastFrameFill_ = 0;
    std::uint64_t framesRun_ = 0;
    std::uint64_t framesDrawn_ = 0;
};

} // namespace stagekit
