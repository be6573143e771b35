#pragma once
// The process-wide texture cache: pictures by file name (resolved against the asset
// directory) or full path, and images added under a key.

#include "stagekit/core/Ref.hpp"
#include "stagekit/render/Texture2D.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stagekit {

class Image;
struct PendingPicture;

class TextureCache {
public:
    static TextureCache* getInstance();
    // Drops every texture (the director's reset calls it).
    static void purge();

    // The texture under a key that an image was added with, else of a picture file, loaded on
    // first use; null and a log line naming the file when it is missing or cannot be decoded.
    Texture2D* addImage(const std::string& fileOrPath);
    // The texture of image kept under key (replacing what the key held).
    Texture2D* addImage(Image* image, const std::string& key);
    // Loads the file afresh even when an older picture of that path is cached.
    Texture2D* reloadImage(const std::string& fileOrPath);
    // The texture under a key or a file name, or null.
    Texture2D* textureForKey(const std::string& key) const;
    // Forgets the texture (sprites holding it keep it).
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Forgets the textures that nothing but the cache holds.
    void removeUnusedTextures();
    // Forgets every texture; live sprites keep theirs, and so does the picture preloader,
    // whose pictures for the next scene stay in the cache (they would be read again else).
    void removeAllTextures();
    std::size_t size() const { return textures_.size(); }
    // Puts a texture loaded from a file back under the file's key, unless the key holds one
    // (the picture preloader's textures after removeAllTextures()).
    void keep(Texture2D* texture, const std::string& fileOrPath);
    // Reads picture files and starts decoding them, with or without a renderer: the launcher
    // hands the first scene's pictures over before the GL context starts, so that they decode
    // while it does. Their textures are made from these at the first ask for them. Files that
    // are missing or damaged are left for that ask, which says so.
    void decodeAhead(const std::vector<std::string>& files);
    // Makes and uploads the textures of the pictures decoded ahead, in the order they were
    // handed over (waiting for the decoding threads where need be), once the renderer has
    // started and before the first frame; the cache keeps them as it keeps any picture.
    // Returns them (for the launch's warm-up draw, DrawingWarmUp).
    std::vector<Texture2D*> uploadAhead();

private:
    static std::string keyFor(const std::string& fileOrPath);
    Texture2D* load(const std::string& key);
    std::map<std::string, Ref<Texture2D>> textures_;
    // A picture read and decoding before its texture exists.
    struct Ahead {
        std::string path;
        int width = 0, height = 0;
        std::shared_ptr<PendingPicture> pixels;
    };
    std::vector<Ahead> ahead_;
};

} // namespace stagekit
