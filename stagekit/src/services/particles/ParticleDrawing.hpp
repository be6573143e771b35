#pragma once
// The texture of a particle system: the PNG embedded in its file, or the picture its file
// names (beside the file first, then in the asset directory). Looked up once: when
// the system loads, or at its first draw when it loaded before a GL context existed.

#include "stagekit/ParticleConfig.hpp"
#include "stagekit/Ref.hpp"
#include "stagekit/Texture2D.hpp"

#include <string>

namespace stagekit::particles {

class ParticleTexture {
public:
    // The texture, or null (solid quads) when it cannot be loaded (logged once).
    Texture2D* get(const ParticleConfig& config, const std::string& directory,
                   const std::string& key);

private:
    Ref<Texture2D> texture_;
    bool tried_ = false;
};

} // namespace stagekit::particles
