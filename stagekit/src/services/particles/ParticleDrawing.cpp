#include "services/particles/ParticleDrawing.hpp"

#include "render/PngDecode.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/TextureCache.hpp"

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
    // Without a key nothing tells one config's picture from another's, so this texture stays out
    // of the cache.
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

// True when the embedded picture's structure holds up (its pixels decode at the first draw).
bool embeddedLooksWhole(const ParticleConfig& config) {
    int width = 0, height = 0;
    std::string error;
    return png::readSize(config.textureData.data(), config.textureData.size(), width, height,
                         error);
}

bool namedExists(const ParticleConfig& config, const std::string& directory) {
    const std::string& name = config.textureFileName;
    if (name.empty()) return false;
    if (name.front() != '/' && !directory.empty() && FileUtils::isFileExist(directory + name))
        return true;
    return FileUtils::isFileExist(FileUtils::fullPathForFilename(name));
}

void sayNoTexture(const ParticleConfig& config, const std::string& key) {
    SKLOG("particles: no texture for %s; drawing plain quads",
          key.empty() ? config.textureFileName.c_str() : key.c_str());
}

} // namespace

void ParticleTexture::check(const ParticleConfig& config, const std::string& directory,
                            const std::string& key) {
    checked_ = true;
    const bool wanted = !config.textureData.empty() || !config.textureFileName.empty();
    const bool there = (!config.textureData.empty() && embeddedLooksWhole(config)) ||
                       namedExists(config, directory);
    missing_ = wanted && !there;
    if (missing_) sayNoTexture(config, key);
}

Texture2D* ParticleTexture::get(const ParticleConfig& config, const std::string& directory,
                                const std::string& key) {
    if (tried_) return texture_.get();
    tried_ = true;
    if (missing_) return nullptr; // said as the system loaded
    // The embedded picture wins: the name is then only what the designer called it.
    Texture2D* t = config.textureData.empty() ? nullptr : embedded(config, key);
    if (!t) t = named(config, directory);
    if (!t && (!config.textureData.empty() || !config.textureFileName.empty()))
        sayNoTexture(config, key);
    texture_ = t;
    return t;
}

} // namespace stagekit::particles
