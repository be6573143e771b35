#pragma once
// ParticleConfig: a particle system as the particle-designer property-list files describe it
// (XML or binary plist). Pure data: parsing needs no renderer. Hostile or broken files give
// nothing (and a reason), never a crash or unbounded memory; see docs/services.md.

#include "stagekit/core/Geometry.hpp"

#include <optional>
#include <string>
#include <vector>

namespace stagekit {

// How particles move: pushed by gravity and accelerations, or circling the source.
enum class EmitterMode { Gravity = 0, Radius = 1 };

// Where living particles go when the system moves: they stay where they were emitted (free),
// follow the system's parent-space position (relative), or move with the system (grouped).
enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

struct ParticleConfig {
    // Largest accepted "maxParticles"; more is a broken or hostile file.
    static constexpr int kMaxParticlesLimit = 10000;
    // Largest property-list file read.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;
    // Largest inflated embedded texture.
    static constexpr std::size_t kMaxTextureBytes = 16u << 20;

    struct GravityMode {
        Vec2 gravity;
        float speed = 0, speedVar = 0;
        float radialAccel = 0, radialAccelVar = 0;
        float tangentialAccel = 0, tangentialAccelVar = 0;
        bool rotationIsDir = false; // particles turn to face their direction of motion
    };
    struct RadiusMode {
        float startRadius = 0, startRadiusVar = 0; // "maxRadius"
        float endRadius = 0, endRadiusVar = 0;     // "minRadius"
        float rotatePerSecond = 0, rotatePerSecondVar = 0;
    };

    int maxParticles = 0;
    float duration = -1; // seconds of emission; -1: endless
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0; // degrees, counter-clockwise from +x
    EmitterMode mode = EmitterMode::Gravity;
    GravityMode gravity;
    RadiusMode radius;
    // Sizes in points; endSize -1: the particle keeps its start size.
    float startSize = 0, startSizeVar = 0, endSize = 0, endSizeVar = 0;
    Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0; // degrees
    Vec2 sourcePosition, posVar;
    // OpenGL ES blend factors (GL_ONE, GL_ONE_MINUS_SRC_ALPHA by default).
    unsigned blendSrc = 1, blendDst = 0x0303;
    PositionType positionType = PositionType::Free;
    float emissionRate = 0; // particles per second: maxParticles / life

    // The texture: a file name (beside the plist or in the asset directory) and/or the PNG
    // bytes embedded in the file (inflated already).
    std::string textureFileName;
    std::vector<unsigned char> textureData;

    // The config of a file's bytes; nothing with the reason in error.
    static std::optional<ParticleConfig> parse(const unsigned char* data, std::size_t size,
                                               std::string& error);
    // The config of a file (a name in the asset directory or a full path).
    static std::optional<ParticleConfig> fromFile(const std::string& file, std::string& error);
};

} // namespace stagekit
