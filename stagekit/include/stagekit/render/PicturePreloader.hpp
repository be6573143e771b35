#pragma once
// PicturePreloader: the pictures of a scene that is coming next, read, decoded and uploaded
// while the scene before it idles or its transition runs, a few each frame, so that the next
// scene's set-up and first frame find them in the texture cache ready to draw. The preloader
// holds what it loaded until a new scene has come in (its nodes hold what they show by then),
// so the cache's drop at a scene switch keeps them. It does nothing while frames are drawn on
// demand (headless runs and tests decode only what a read frame shows) or without a renderer.

#include "stagekit/core/Ref.hpp"
#include "stagekit/render/Texture2D.hpp"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace stagekit {

class Node;
class Scene;

class PicturePreloader {
public:
    // The process-wide preloader (reset by Director::reset()).
    static PicturePreloader* getInstance();
    // Lets every held texture go, if a preloader exists (the renderer's end, while the GL
    // context still exists).
    static void purge();
    // Puts the held textures back into the texture cache, if a preloader exists (the cache
    // forgot everything: the next scene would read its files again).
    static void keepInCache();
    // Starts preloading files (picture names as the texture cache takes them), in order,
    // replacing a set not yet started; missing files are skipped without a word (the scene
    // that needs one says so).
    void preload(std::vector<std::string> files);
    // One frame's share: reads up to kReadsPerFrame files, uploads decoded pictures up to
    // kTexelsPerFrame texels (at least one). The director's scheduler calls it each frame,
    // where every frame is drawn from the second on (the first is the launch's).
    void step();
    // True when every file asked for is read and uploaded.
    bool done() const { return next_ >= files_.size() && waiting_.empty(); }
    // Textures held now for the scene that comes next.
    std::size_t held() const { return held_.size(); }
    // Textures kept for the scene now running (its set, once it came in).
    std::size_t keptForScene() const { return scene_.size(); }
    // Lets the held textures go, and those kept for the running scene.
    void release();

    // Files read per frame: each is a file read and a structure check on the main thread.
    static constexpr std::size_t kReadsPerFrame = 2;
    // Texels uploaded per frame: about a 1024 x 512 picture, a millisecond of llvmpipe.
    static constexpr std::size_t kTexelsPerFrame = 256 * 1024;

    PicturePreloader();
    ~PicturePreloader();

private:
    // Called by the scene switch hook: a new scene came in since the set began.
    void sceneSwitched();
    std::vector<std::string> files_;
    std::size_t next_ = 0;
    std::vector<Ref<Texture2D>> waiting_; // read, not yet uploaded
    // Everything of the set with its file, until a new scene is in.
    std::vector<std::pair<std::string, Ref<Texture2D>>> held_;
    // The set of the scene now running, kept while it runs: its set-up holds what it shows,
    // but its tools' first uses come later, and the drop at its switch would have let those
    // pictures go, to be read and decoded again in the frame of the first use.
    std::vector<std::pair<std::string, Ref<Texture2D>>> scene_;
    Scene* sceneOfSet_ = nullptr; // the scene that scene_ is kept for (compared only)

    Scene* origin_ = nullptr; // the scene running when the set began (compared only)
    Ref<Node> ticker_;        // the scheduler's target for step()
};

} // namespace stagekit
