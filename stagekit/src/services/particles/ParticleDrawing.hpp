#pragma once
// The texture of a particle system: the PNG embedded in its file, or the picture its file
// names (beside the file first, then in the asset directory). Whether there is one is told as
// the system loads; the texture itself is made at the first draw (it is GL work, and frames
// drawn on demand may never draw the system).

#include "stagekit/core/Ref.hpp"
#include "stagekit/render/Texture2D.hpp"
#include "stagekit/services/ParticleConfig.hpp"

#include <string>

namespace stagekit::particles {

class ParticleTexture {
public:
    // As the system loads: whether there is a picture to make the texture of (the embedded
    // one's header, or the named file); a system without one gets its one log line here, so
    // that the line does not wait for a frame to be drawn.
    void check(const ParticleConfig& config, const std::string& directory, const std::string& key);
    // The texture, made at the first call, or null (solid quads) when it cannot be (logged
    // once, by the check or here).
    Texture2D* get(const ParticleConfig& config, const std::string& directory,
                   const std::string& key);

private:
    Ref<Texture2D> texture_;
    bool tried_ = false;
    bool checked_ = false; // check() ran
    bool missing_ = false; // check() found no picture and said so
};

} // namespace stagekit::particles
