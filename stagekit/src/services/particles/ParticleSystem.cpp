#include "stagekit/services/ParticleSystem.hpp"

#include "services/particles/ParticleDrawing.hpp"
#include "stagekit/core/BadFiles.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Random.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stagekit {

namespace {

// A random number in [-1, 1] from the engine's random source.
float random11() {
    // 0 maps to -1 and 4294967295, the largest 32-bit value, to 1. The division is done in double
    // because float cannot hold that divisor exactly.
    return static_cast<float>(static_cast<double>(Random::next()) / 4294967295.0 * 2.0 - 1.0);
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Each channel gets its own random number, so the hue can shift as well as the brightness. The
// clamp keeps a base of 0.9 with variance 0.3 from passing 1.
Color4F varied(const Color4F& base, const Color4F& var) {
    return {clamp01(base.r + var.r * random11()), clamp01(base.g + var.g * random11()),
            clamp01(base.b + var.b * random11()), clamp01(base.a + var.a * random11())};
}

// Rounds to the nearest step, so 0.5 gives 128; the clamp keeps the result within a byte.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f));
}

// Keeps the slash so that a file name can be appended directly: "fx/a.plist" gives "fx/", and a
// bare name gives an empty string.
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

// Made at the first draw that has particles, so a system that is never drawn loads no texture.
struct ParticleSystem::Drawing {
    particles::ParticleTexture texture;
};

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createAutoreleased<ParticleSystem>(plistFile);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config,
                                                 const std::string& textureDirectory) {
    return createAutoreleased<ParticleSystem>(config, textureDirectory);
}

bool ParticleSystem::init(const std::string& plistFile) {
    std::string error;
    auto config = ParticleConfig::fromFile(plistFile, error);
    const std::string path = FileUtils::fullPathForFilename(plistFile);
    if (!config) {
        // Said once per file: a scene makes a burst of the same file at every completion.
        BadFiles::report(path, "particles: cannot load " + plistFile + ": " + error +
                                   "; the system stays empty");
        // An empty system, not a failure: the game adds and positions it like any other.
        return Node::init();
    }
    BadFiles::loaded(path);
    // The key first: the texture is checked for under it as the system loads.
    textureKey_ = path;
    return init(*config, directoryOf(path));
}

bool ParticleSystem::init(const ParticleConfig& config, const std::string& textureDirectory) {
    if (!Node::init()) return false;
    config_ = config;
    textureDirectory_ = textureDirectory;
    positionType_ = config.positionType;
    loaded_ = true;
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
    // The designer's source position is where the files put the emitter; the game places
    // systems with setPosition, so the node starts there.
    setPosition(config_.sourcePosition);
    resetSystem();
    // Whether it has a texture is told now, not at its first draw: a frame that is never
    // drawn (frames drawn on demand) must not change what is logged. The texture is made at
    // the first draw; without a renderer nothing is drawn, so there is nothing to tell.
    if (Renderer::hasContext()) {
        drawing_ = std::make_unique<Drawing>();
        drawing_->texture.check(config_, textureDirectory_, textureKey_);
    }
    return true;
}

Texture2D* ParticleSystem::texture() {
    if (!drawing_) drawing_ = std::make_unique<Drawing>();
    return drawing_->texture.get(config_, textureDirectory_, textureKey_);
}

// Ends emission only: living particles run out their time in update, whereas resetSystem removes
// them at once.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = loaded_ && config_.maxParticles > 0;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Scheduled only while on the stage: the scheduler holds what it updates, and a system
    // that was taken off must not be kept alive by it.
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Rolls one particle, taking each varied value as its base plus the variance times a number in
// [-1, 1]. Changes over life are stored as rates, end minus start divided by the lifetime, so
// updateParticle needs only dt. Moving a roll changes which random number each value gets.
void ParticleSystem::addParticle() {
    const ParticleConfig& c = config_;
    Particle p;
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * random11());
    // The rates below divide by the lifetime, so a particle without one is dropped here. The
    // caller still counts its interval as spent.
    if (p.timeToLive <= 0) return;
    p.pos = {c.posVar.x * random11(), c.posVar.y * random11()};

    const Color4F start = varied(c.startColor, c.startColorVar);
    const Color4F end = varied(c.endColor, c.endColorVar);
    p.color = start;
    // Red going from 0.2 to 1 over 2 seconds gets a rate of 0.4 per second.
    p.deltaColor = {(end.r - start.r) / p.timeToLive, (end.g - start.g) / p.timeToLive,
                    (end.b - start.b) / p.timeToLive, (end.a - start.a) / p.timeToLive};

    p.size = std::max(0.0f, c.startSize + c.startSizeVar * random11());
    // A negative end size leaves deltaSize at its initial value and rolls no random number.
    if (c.endSize >= 0) {
        const float endSize = std::max(0.0f, c.endSize + c.endSizeVar * random11());
        p.deltaSize = (endSize - p.size) / p.timeToLive;
    }
    p.rotation = c.startSpin + c.startSpinVar * random11();
    const float endSpin = c.endSpin + c.endSpinVar * random11();
    p.deltaRotation = (endSpin - p.rotation) / p.timeToLive;

    // Free particles store the emitter's place in the world and Relative ones its place in the
    // parent, for drawPosition to undo later movement. Grouped ones store nothing and move with
    // the node.
    if (positionType_ == PositionType::Free)
        p.startPos = convertToWorldSpace({0, 0});
    else if (positionType_ == PositionType::Relative)
        p.startPos = getPosition();

    const float a = radians(c.angle + c.angleVar * random11());
    if (c.mode == EmitterMode::Gravity) {
        const float speed = c.gravity.speed + c.gravity.speedVar * random11();
        p.dir = Vec2{std::cos(a), std::sin(a)} * speed;
        p.radialAccel = c.gravity.radialAccel + c.gravity.radialAccelVar * random11();
        p.tangentialAccel = c.gravity.tangentialAccel + c.gravity.tangentialAccelVar * random11();
        // Rotation counts clockwise and atan2 the other way, hence the sign: a particle heading
        // along (0, 1) gets -90. This replaces the starting spin, but deltaRotation still applies.
        if (c.gravity.rotationIsDir)
            p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180.0f / std::numbers::pi_v<float>;
    } else {
        const float startRadius = c.radius.startRadius + c.radius.startRadiusVar * random11();
        const float endRadius = c.radius.endRadius + c.radius.endRadiusVar * random11();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / p.timeToLive;
        p.angle = a;
        // The value is in radians per second, to match p.angle.
        p.degreesPerSecond =
            radians(c.radius.rotatePerSecond + c.radius.rotatePerSecondVar * random11());
    }
    particles_.push_back(p);
}

// Returns false once the particle's time is up, which tells update to remove it.
bool ParticleSystem::updateParticle(Particle& p, float dt) const {
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) return false;
    if (config_.mode == EmitterMode::Gravity) {
        Vec2 radial;
        const float length = p.pos.length();
        // At the exact centre there is no outward direction, and the length would divide by zero.
        if (length > 0) radial = p.pos * (1.0f / length);
        // The radial direction turned by a quarter: (1, 0) becomes (0, 1).
        const Vec2 tangential = Vec2{-radial.y, radial.x} * p.tangentialAccel;
        const Vec2 accel = radial * p.radialAccel + tangential + config_.gravity.gravity;
        // Velocity changes first, so the position already moves with the new one.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // The minus signs put angle 0 at (-radius, 0), on the negative x side of the emitter.
        p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    return true;
}

void ParticleSystem::update(float dt) {
    if (active_ && config_.emissionRate > 0) {
        // At 50 per second the interval is 0.02 s, so a frame of 0.05 s emits two particles and
        // carries 0.01 s over.
        const float interval = 1.0f / config_.emissionRate;
        const std::size_t total = static_cast<std::size_t>(config_.maxParticles);
        if (particles_.size() < total) emitCounter_ += dt;
        // Bounded by the pool: a long frame emits at most a full pool, never a backlog.
        while (particles_.size() < total && emitCounter_ > interval) {
            addParticle();
            emitCounter_ -= interval;
        }
        // Time left over when the pool fills is discarded, so it cannot cause a burst once places
        // free up.
        if (particles_.size() >= total) emitCounter_ = 0;
        elapsed_ += dt;
        if (config_.duration >= 0 && elapsed_ > config_.duration) stopSystem();
    }
    // Swap-remove: the order of particles does not matter, only the count.
    for (std::size_t i = 0; i < particles_.size();) {
        // After a removal i stays put, because the slot now holds a particle that has not been
        // advanced in this frame.
        if (updateParticle(particles_[i], dt)) {
            ++i;
        } else {
            particles_[i] = particles_.back();
            particles_.pop_back();
        }
    }
    if (autoRemove_ && isFinished() && getParent()) {
        Ref<ParticleSystem> self(this); // removal releases us while we are still running
        removeFromParentAndCleanup(true);
    }
}

// Gives the centre in the node's present coordinates. If the node moved from x = 0 to 10, a
// Relative particle with offset 2 is at 2 + (0 - 10) = -8, which is still 2 in the parent.
Vec2 ParticleSystem::drawPosition(const Particle& p, const AffineTransform& worldToNode) const {
    switch (positionType_) {
    case PositionType::Free:
        return p.pos + worldToNode.apply(p.startPos);
    case PositionType::Relative:
        return p.pos + (p.startPos - getPosition());
    case PositionType::Grouped:
        break;
    }
    return p.pos;
}

void ParticleSystem::buildQuads(std::vector<Vertex>& out) const {
    buildQuads(out, nodeToWorldTransform());
}

void ParticleSystem::buildQuads(std::vector<Vertex>& out, const AffineTransform& toWorld) const {
    out.resize(particles_.size() * 4);
    const AffineTransform toNode = worldToNodeTransform(); // once: inverting is not free
    const std::uint8_t nodeAlpha = getOpacity();
    Vertex* v = out.data();
    for (const Particle& p : particles_) {
        const Vec2 centre = drawPosition(p, toNode);
        const float half = p.size * 0.5f;
        // Clockwise degrees, as nodes turn.
        const float r = -radians(p.rotation);
        const float cr = std::cos(r), sr = std::sin(r);
        const Vec2 ax{half * cr, half * sr};  // half the quad's x edge
        const Vec2 ay{-half * sr, half * cr}; // half the quad's y edge
        // Premultiplied, as the renderer and the textures store colour.
        const float alpha = clamp01(p.color.a) * static_cast<float>(nodeAlpha) / 255.0f;
        // Full red at alpha 0.5 and opacity 255 gives 128 for both red and alpha.
        const std::uint8_t cr8 = toByte(p.color.r * alpha), cg8 = toByte(p.color.g * alpha),
                           cb8 = toByte(p.color.b * alpha), ca8 = toByte(alpha);
        const Vec2 corners[4] = {centre - ax - ay, centre + ax - ay, centre - ax + ay,
                                 centre + ax + ay};
        // The corners run low-left, low-right, high-left, high-right before rotation; v is 0 on
        // the high side, where the picture's first row goes.
        static constexpr float kUV[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        for (int k = 0; k < 4; ++k) {
            const Vec2 w = toWorld.apply(corners[k]);
            *v++ = {w.x, w.y, kUV[k][0], kUV[k][1], cr8, cg8, cb8, ca8};
        }
    }
}

BlendFunc ParticleSystem::getBlendFunc() const {
    BlendFunc blend{config_.blendSrc, config_.blendDst};
    // The designer's factors are for straight alpha; our colour is premultiplied, so the
    // source is already weighted by its alpha.
    if (blend.src == GL_SRC_ALPHA) blend.src = GL_ONE;
    return blend;
}

void ParticleSystem::draw() {
    Renderer* renderer = Renderer::getInstance();
    if (!renderer || !loaded_ || particles_.empty()) return;
    buildQuads(vertices_, renderer->modelView());
    renderer->drawQuads(texture(), getBlendFunc(), vertices_.data(), particles_.size());
}

} // namespace stagekit
