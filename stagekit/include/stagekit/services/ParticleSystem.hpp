#pragma once
// ParticleSystem: a node that emits, moves and draws particles as described by a
// particle-designer property list (see ParticleConfig). It is a node like any other: it is
// positioned, rotated, scaled, hidden and run by actions. A file that cannot be loaded gives
// an empty system (and a log line), which draws nothing.

#include "stagekit/core/Node.hpp"
#include "stagekit/render/BlendFunc.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/services/ParticleConfig.hpp"

#include <memory>
#include <string>
#include <vector>

namespace stagekit {

class Texture2D;

class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 pos;      // relative to the emission point (gravity) or the centre (radius)
        Vec2 startPos; // where the system was at emission: world (free) or parent (relative)
        Color4F color;
        Color4F deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0; // degrees
        float timeToLive = 0;
        // gravity mode
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // radius mode
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0; // radians
    };
    // One corner of a particle's quad (the renderer's vertex: premultiplied colour).
    using Vertex = stagekit::Vertex;

    // A system from a property-list file (a name in the asset directory or a full path);
    // an empty system when the file cannot be loaded.
    static ParticleSystem* create(const std::string& plistFile);
    // A system from a parsed description; textureDirectory is where a texture file name is
    // looked for first.
    static ParticleSystem* createWithConfig(const ParticleConfig& config,
                                            const std::string& textureDirectory = {});
    ParticleSystem();
    ~ParticleSystem() override;
    using Node::init;
    bool init(const std::string& plistFile);
    bool init(const ParticleConfig& config, const std::string& textureDirectory);

    // Ends emission; living particles finish their lives.
    void stopSystem();
    // Starts over: no particles, emission from the beginning.
    void resetSystem();
    // True while the system emits (false after stopSystem, after its duration, or when empty).
    bool isActive() const { return active_; }
    // True when it has nothing to show: not emitting and no particle alive.
    bool isFinished() const { return !active_ && particles_.empty(); }
    // Removes the system from its parent once it has finished (off unless set).
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    // The most particles alive at once.
    int getTotalParticles() const { return config_.maxParticles; }
    std::size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    const ParticleConfig& getConfig() const { return config_; }
    // False for the empty system of a file that could not be loaded.
    bool isLoaded() const { return loaded_; }

    // Moves the particles by dt and emits new ones (the scheduler calls it every frame).
    void update(float dt) override;
    // Fills the quads of the living particles (4 vertices each: bottom-left, bottom-right,
    // top-left, top-right), mapped by toTarget from the node's space; without it, to world
    // space.
    void buildQuads(std::vector<Vertex>& out) const;
    void buildQuads(std::vector<Vertex>& out, const AffineTransform& toTarget) const;
    // The blend factors the quads are drawn with (the file's, adjusted to premultiplied
    // colour).
    BlendFunc getBlendFunc() const;
    void draw() override;
    void onEnter() override;
    void onExit() override;

private:
    void addParticle();
    bool updateParticle(Particle& p, float dt) const;
    Vec2 drawPosition(const Particle& p, const AffineTransform& worldToNode) const;
    // The system's texture, looked up once (null: plain quads).
    Texture2D* texture();

    ParticleConfig config_;
    std::string textureDirectory_;
    std::string textureKey_; // the plist's path: systems of one file share its texture
    bool loaded_ = false;
    bool active_ = false;
    bool autoRemove_ = false;
    PositionType positionType_ = PositionType::Free;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    std::vector<Particle> particles_;

    // The texture: checked for as the system loads, made at the first draw.
    struct Drawing;
    std::unique_ptr<Drawing> drawing_;
    std::vector<Vertex> vertices_;
};

} // namespace stagekit
