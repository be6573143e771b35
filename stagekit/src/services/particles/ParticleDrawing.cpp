#include "services/particles/ParticleDrawing.hpp"

#include "stagekit/FileUtils.hpp"
#include "stagekit/Image.hpp"
#include "stagekit/Log.hpp"
#include "stagekit/TextureCache.hpp"

#include <filesystem>

namespace stagekit::particles {

namespace {

Texture2D* embedded(const ParticleConfig& config, const std::string& key) {
    // Cached under the plist's path, so every burst of one file shares one texture.
    const std::string cacheKey = key.empty() ? std::string() : "particles:" + key;
    if (!cacheKey.empty())
        if (Texture2D* t = TextureCache::getInstance()->textureForKey(cacheKey)) return t;
    Image* image = Image::createWithPngData(config.textureData.data(), config.textureData.size());
    if (!image) return nullptr;
    if (cacheKey.empty()) return Texture2D::createWithImage(image);
    return TextureCache::getInstance()->addImage(image, cacheKey);
}

Texture2D* named(const ParticleConfig& config, const std::string& directory) {
    const std::string& name = config.textureFileName;
    if (name.empty()) return nullptr;
    // Beside the particle file. The path is made absolute: a relative one would be read under
    // the asset directory a second time by the texture cache.
    if (name.front() != '/' && !directory.empty() && FileUtils::isFileExist(directory + name))
        return TextureCache::getInstance()->addImage(
            std::filesystem::absolute(directory + name).string());
    return TextureCache::getInstance()->addImage(name);
}

} // namespace

Texture2D* ParticleTexture::get(const ParticleConfig& config, const std::string& directory,
                                const std::string& key) {
    if (tried_) return texture_.get();
    tried_ = true;
    // The embedded picture wins: the name is then only what the designer called it.
    Texture2D* t = config.textureData.empty() ? nullptr : embedded(config, key);
    if (!t) t = named(config, directory);
    if (!t && (!config.textureData.empty() || !config.textureFileName.empty()))
        SKLOG("particles: no texture for %s; drawing plain quads",
              key.empty() ? config.textureFileName.c_str() : key.c_str());
    texture_ = t;
    return t;
}

} // namespace stagekit::particles
