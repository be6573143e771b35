// Particle files: any bytes must give a config or a reason, within the size limits.
#include "stagekit/core/Log.hpp"
#include "stagekit/services/ParticleConfig.hpp"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto config = stagekit::ParticleConfig::parse(data, size, error);
    if (config) {
        if (config->maxParticles < 0 ||
            config->maxParticles > stagekit::ParticleConfig::kMaxParticlesLimit)
            std::abort();
        if (config->textureData.size() > stagekit::ParticleConfig::kMaxTextureBytes) std::abort();
    } else if (error.empty()) {
        std::abort(); // every rejection says why
    }
    return 0;
}
