#include "stagekit/render/TextureCache.hpp"

#include "render/DecodePool.hpp"
#include "render/PngDecode.hpp"

#include "stagekit/core/BadFiles.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/render/Image.hpp"
#include "stagekit/render/PicturePreloader.hpp"
#include "stagekit/render/Renderer.hpp"

#include <memory>

namespace stagekit {

namespace {
// A picture file larger than this is refused unread (as Image does).
constexpr std::size_t kMaxPictureBytes = 64u << 20;

std::unique_ptr<TextureCache>& slot() {
    static std::unique_ptr<TextureCache> cache;
    return cache;
}
} // namespace

TextureCache* TextureCache::getInstance() {
    auto& cache = slot();
    if (!cache) {
        cache = std::make_unique<TextureCache>();
        // Tests start from an empty cache: the director's reset forgets every texture.
        static const bool hooked = [] {
            Director::addResetHook([] { TextureCache::purge(); });
            // A scene switch drops the pictures only the scene that left used: otherwise the
            // cache would keep every picture the game ever showed.
            Director::addSceneSwitchHook([] {
                if (slot()) slot()->removeUnusedTextures();
            });
            return true;
        }();
        (void)hooked;
    }
    return cache.get();
}

// Empties the cache but keeps the object, so pointers from getInstance stay valid. If no cache
// exists yet, none is created.
void TextureCache::purge() {
    if (slot()) slot()->removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& fileOrPath) {
    return FileUtils::fullPathForFilename(fileOrPath);
}

Texture2D* TextureCache::load(const std::string& path) {
    // Only the file is read here, and its structure checked; its pixels decode on another
    // thread and go up at the texture's first use. When frames are drawn on demand, most
    // pictures a scene loads are never drawn: they are decoded at their first use instead.
    // Each line once per bad file (BadFiles): a missing picture is asked for by every
    // sprite and button that shows it. The texture's upload says when it loaded after all.
    const Renderer* renderer = Renderer::getInstance();
    const bool later = renderer && renderer->drawsOnDemand();
    // A picture handed over ahead is read and on its way already.
    for (auto it = ahead_.begin(); it != ahead_.end(); ++it) {
        if (it->path != path) continue;
        const Ahead ahead = std::move(*it);
        ahead_.erase(it);
        Texture2D* texture =
            Texture2D::createPending(ahead.width, ahead.height, ahead.pixels, path);
        if (!texture) break; // made again from the file below, which says what is wrong
        textures_[path] = texture;
        return texture;
    }
    auto bytes = FileUtils::readFile(path, kMaxPictureBytes);
    if (!bytes) {
        BadFiles::report(path, "cannot read picture " + path);
        return nullptr;
    }
    int width = 0, height = 0;
    std::string error;
    if (!png::readSize(bytes->data(), bytes->size(), width, height, error)) {
        BadFiles::report(path, "cannot decode picture " + path + ": " + error);
        return nullptr;
    }
    Texture2D* texture =
        Texture2D::createPending(width, height, DecodePool::submit(std::move(*bytes), later), path);
    if (!texture) {
        BadFiles::report(path, "cannot make a texture of " + path);
        return nullptr;
    }
    textures_[path] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& fileOrPath) {
    if (fileOrPath.empty()) {
        SKLOG("cannot load a picture without a name");
        return nullptr;
    }
    // A name that an image was added under is found as it is.
    if (auto keyed = textures_.find(fileOrPath); keyed != textures_.end())
        return keyed->second.get();
    const std::string path = keyFor(fileOrPath);
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second.get();
    return load(path);
}

// An entry already under this key is replaced, but only once the new texture exists; on failure
// the old one stays.
Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image) return nullptr;
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture) return nullptr;
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::reloadImage(const std::string& fileOrPath) {
    const std::string path = keyFor(fileOrPath);
    // The old entry goes first, so if loading then fails, the path has no texture at all.
    textures_.erase(path);
    return load(path);
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    if (it == textures_.end()) it = textures_.find(keyFor(key));
    return it == textures_.end() ? nullptr : it->second.get();
}

// The same texture may sit under several keys, so the scan goes on after a match.
void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second.get() == texture ? textures_.erase(it) : std::next(it);
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (textures_.erase(key) == 0) textures_.erase(keyFor(key));
}

void TextureCache::removeUnusedTextures() {
    // A count of one is the cache's own reference: no sprite or other owner holds it.
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second->retainCount() == 1 ? textures_.erase(it) : std::next(it);
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    ahead_.clear();
    PicturePreloader::keepInCache();
}

void TextureCache::keep(Texture2D* texture, const std::string& fileOrPath) {
    if (!texture) return;
    textures_.emplace(keyFor(fileOrPath), texture);
}

void TextureCache::decodeAhead(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const std::string path = keyFor(file);
        if (textures_.count(path)) continue;
        auto bytes = FileUtils::readFile(path, kMaxPictureBytes);
        int width = 0, height = 0;
        std::string error;
        if (!bytes || !png::readSize(bytes->data(), bytes->size(), width, height, error)) continue;
        ahead_.push_back({path, width, height, DecodePool::submit(std::move(*bytes))});
    }
}

std::vector<Texture2D*> TextureCache::uploadAhead() {
    std::vector<std::string> paths;
    for (const Ahead& ahead : ahead_) paths.push_back(ahead.path);
    std::vector<Texture2D*> uploaded;
    for (const std::string& path : paths)
        if (Texture2D* texture = addImage(path)) {
            texture->getName();
            uploaded.push_back(texture);
        }
    return uploaded;
}

} // namespace stagekit
