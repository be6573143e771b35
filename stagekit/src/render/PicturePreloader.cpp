#include "stagekit/render/PicturePreloader.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/Scheduler.hpp"
#include "stagekit/core/TransitionScene.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/TextureCache.hpp"

#include <algorithm>
#include <memory>

namespace stagekit {

namespace {
std::unique_ptr<PicturePreloader>& slot() {
    static std::unique_ptr<PicturePreloader> preloader;
    return preloader;
}

// The node the scheduler calls each frame on the preloader's behalf.
class PreloadTicker : public Node {
public:
    void update(float) override {
        if (slot()) slot()->step();
    }
};

// The scene that is in view once a switch is over: a transition is not there yet.
bool settled(Scene* running) {
    return running && !dynamic_cast<TransitionScene*>(running);
}
} // namespace

PicturePreloader* PicturePreloader::getInstance() {
    if (!slot()) {
        slot() = std::make_unique<PicturePreloader>();
        static const bool hooked = [] {
            Director::addResetHook([] { slot().reset(); });
            Director::addSceneSwitchHook([] {
                if (slot()) slot()->sceneSwitched();
            });
            return true;
        }();
        (void)hooked;
    }
    return slot().get();
}

PicturePreloader::PicturePreloader() = default;

// The director's reset destroys the preloader after the scheduler that held its ticker.
PicturePreloader::~PicturePreloader() = default;

void PicturePreloader::purge() {
    if (slot()) slot()->release();
}

void PicturePreloader::preload(std::vector<std::string> files) {
    const Renderer* renderer = Renderer::getInstance();
    if (!renderer || renderer->drawsOnDemand()) return;
    files_ = std::move(files);
    next_ = 0;
    origin_ = Director::getInstance()->getRunningScene();
    if (!ticker_) ticker_ = createAutoreleased<PreloadTicker>();
    // Again each time (it is scheduled once): a scheduler that dropped every update keeps
    // no ticker.
    Director::getInstance()->getScheduler()->scheduleUpdate(ticker_.get(), 0, false);
}

void PicturePreloader::keepInCache() {
    if (!slot()) return;
    TextureCache* cache = TextureCache::getInstance();
    for (const auto& [file, texture] : slot()->held_) cache->keep(texture.get(), file);
    for (const auto& [file, texture] : slot()->scene_) cache->keep(texture.get(), file);
}

void PicturePreloader::step() {
    // A set asked for at the launch begins with the second frame drawn: the first one is the
    // launch's, and the files read here would be its main-thread work. (A run that went over
    // to frames on demand before its first frame, as the random-input program's sessions do,
    // keeps reading from the first, as it always has.)
    const Renderer* renderer = Renderer::getInstance();
    if (Director::getInstance()->getTotalFrames() == 0 && renderer && !renderer->drawsOnDemand())
        return;
    TextureCache* cache = TextureCache::getInstance();
    for (std::size_t read = 0; read < kReadsPerFrame && next_ < files_.size(); ++next_) {
        const std::string& file = files_[next_];
        Texture2D* texture = cache->textureForKey(file);
        if (!texture) {
            if (!FileUtils::isFileExist(FileUtils::fullPathForFilename(file))) continue;
            texture = cache->addImage(file);
            ++read;
            if (!texture) continue;
        }
        waiting_.emplace_back(texture);
        held_.emplace_back(file, texture);
    }
    std::size_t texels = 0;
    for (auto it = waiting_.begin(); it != waiting_.end() && texels < kTexelsPerFrame;) {
        const std::size_t size =
            std::size_t((*it)->getPixelsWide()) * std::size_t((*it)->getPixelsHigh());
        if ((*it)->uploadIfDecoded()) {
            texels += size;
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
}

void PicturePreloader::sceneSwitched() {
    Scene* running = Director::getInstance()->getRunningScene();
    if (!settled(running) || running == sceneOfSet_) return;
    // A new scene is in: what was kept for the scene before it goes, and the set preloaded
    // since that scene began is this scene's, kept while it runs.
    scene_.clear();
    sceneOfSet_ = running;
    if (!held_.empty() && running != origin_) {
        scene_ = std::move(held_);
        files_.clear();
        next_ = 0;
        waiting_.clear();
        held_.clear();
    }
    // What only the preloader held goes with this switch, as the cache's own drop at the
    // switch would have let it go had it run after this hook (the cache made first, as at a
    // launch that decodes its first pictures ahead, runs its hook first).
    TextureCache::getInstance()->removeUnusedTextures();
}

void PicturePreloader::release() {
    files_.clear();
    next_ = 0;
    waiting_.clear();
    held_.clear();
    scene_.clear();
    sceneOfSet_ = nullptr;
}

} // namespace stagekit
