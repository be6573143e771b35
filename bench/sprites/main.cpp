// Sprite throughput: N sprites (moving, rotating, scaling, tinted, from four textures) at
// 320 x 480, drawn by stagekit's renderer headless and by SDL2's renderer (opengles2 on the
// offscreen video driver) as the peer. Prints frames per second of both and their ratio.
//
//   bench_sprites [--seconds S] [--rounds R] [--count N] [--no-peer]
//     S: measuring time per case (default 1); R: rounds, the best counts (default 3);
//     N: one sprite count instead of the three;
//     --no-peer: only stagekit (for profiling)

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/Sprite.hpp"
#include "stagekit/render/Texture2D.hpp"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 480;
constexpr int kTextures = 4;
constexpr int kTextureSize = 32;
constexpr int kWarmUpFrames = 10;

// The state of one sprite, advanced the same way for both renderers.
struct Mover {
    float x, y, vx, vy, angle, spin, scale, phase;
    std::uint8_t r, g, b;
    int texture;
};

// A small deterministic generator: the bench must draw the same scene in both peers.
std::uint32_t nextRandom(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// How the sprites take their textures: in turn (no two neighbours in draw order share one,
// the worst case for batching) or in runs (a quarter of the sprites each, as a scene's layers
// of one kind of thing would be).
enum class Layout { Interleaved, Grouped };

std::vector<Mover> makeMovers(int n, Layout layout) {
    std::uint32_t seed = 12345;
    auto unit = [&] { return float(nextRandom(seed) % 10000) / 10000.0f; };
    std::vector<Mover> movers(n);
    for (int i = 0; i < n; ++i) {
        Mover& m = movers[i];
        m.x = unit() * kWidth;
        m.y = unit() * kHeight;
        m.vx = (unit() - 0.5f) * 120;
        m.vy = (unit() - 0.5f) * 120;
        m.angle = unit() * 360;
        m.spin = (unit() - 0.5f) * 360;
        m.scale = 0.5f + unit();
        m.phase = unit() * 6.28f;
        m.r = static_cast<std::uint8_t>(128 + nextRandom(seed) % 128);
        m.g = static_cast<std::uint8_t>(128 + nextRandom(seed) % 128);
        m.b = static_cast<std::uint8_t>(128 + nextRandom(seed) % 128);
        m.texture = layout == Layout::Interleaved
                        ? i % kTextures
                        : static_cast<int>(std::int64_t(i) * kTextures / n);
    }
    return movers;
}

void advance(std::vector<Mover>& movers, float dt, float time) {
    for (Mover& m : movers) {
        m.x += m.vx * dt;
        m.y += m.vy * dt;
        if (m.x < 0 || m.x > kWidth) m.vx = -m.vx;
        if (m.y < 0 || m.y > kHeight) m.vy = -m.vy;
        m.angle += m.spin * dt;
        m.scale = 0.75f + 0.25f * std::sin(time * 2 + m.phase);
    }
}

// Picture k: a disc of its own colour with a soft edge, straight alpha, rows top-down.
std::vector<std::uint8_t> picture(int k, bool premultiplied) {
    static const std::uint8_t colours[kTextures][3] = {
        {255, 80, 80}, {80, 255, 80}, {80, 120, 255}, {255, 220, 60}};
    std::vector<std::uint8_t> px(kTextureSize * kTextureSize * 4);
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            const float dx = (x + 0.5f) / kTextureSize * 2 - 1;
            const float dy = (y + 0.5f) / kTextureSize * 2 - 1;
            const float a = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 8, 0.0f, 1.0f);
            std::uint8_t* p = &px[(y * kTextureSize + x) * 4];
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(colours[k][c] * (premultiplied ? a : 1));
            p[3] = static_cast<std::uint8_t>(a * 255);
        }
    }
    return px;
}

using Clock = std::chrono::steady_clock;

// Runs frames until `seconds` have passed; returns frames per second.
template <class Frame>
double measure(double seconds, Frame&& frame) {
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    const auto start = Clock::now();
    int frames = 0;
    double elapsed = 0;
    do {
        frame();
        ++frames;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < seconds);
    return frames / elapsed;
}

double benchStagekit(stagekit::HeadlessContext& context, int n, Layout layout, double seconds) {
    using namespace stagekit;
    context.makeCurrent();
    Director::reset();
    Director* director = Director::getInstance();
    director->setFrameSize({kWidth, kHeight});
    Renderer::getInstance()->installDrawHook();
    std::vector<Ref<Texture2D>> textures;
    for (int k = 0; k < kTextures; ++k)
        textures.emplace_back(
            Texture2D::createWithRGBA(kTextureSize, kTextureSize, picture(k, true).data(), true));
    std::vector<Mover> movers = makeMovers(n, layout);
    Scene* scene = Scene::create();
    std::vector<Sprite*> sprites; // children of the scene: the tree owns them
    for (const Mover& m : movers) {
        Sprite* s = Sprite::createWithTexture(textures[m.texture]);
        s->setColor({m.r, m.g, m.b});
        scene->addChild(s);
        sprites.push_back(s);
    }
    director->runWithScene(scene);
    const float dt = 1.0f / 60;
    float time = 0;
    const double fps = measure(seconds, [&] {
        time += dt;
        advance(movers, dt, time);
        for (std::size_t i = 0; i < movers.size(); ++i) {
            sprites[i]->setPosition(movers[i].x, movers[i].y);
            sprites[i]->setRotation(movers[i].angle);
            sprites[i]->setScale(movers[i].scale);
        }
        director->mainLoop(dt);
        glFinish(); // the frame is really drawn, not only queued
    });
    Director::reset();
    return fps;
}

struct SdlPeer {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_GLContext context = nullptr; // the renderer's own context
    std::string name;
};

bool openSdl(SdlPeer& peer) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        return false;
    }
    peer.window =
        SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!peer.window) {
        std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
        return false;
    }
    peer.renderer = SDL_CreateRenderer(peer.window, -1, SDL_RENDERER_ACCELERATED);
    if (!peer.renderer) {
        std::fprintf(stderr, "SDL renderer: %s\n", SDL_GetError());
        return false;
    }
    peer.context = SDL_GL_GetCurrentContext();
    SDL_RendererInfo info;
    SDL_GetRendererInfo(peer.renderer, &info);
    peer.name = info.name;
    return true;
}

double benchSdl(SdlPeer& peer, int n, Layout layout, double seconds) {
    std::vector<SDL_Texture*> textures;
    for (int k = 0; k < kTextures; ++k) {
        SDL_Texture* t = SDL_CreateTexture(peer.renderer, SDL_PIXELFORMAT_ABGR8888,
                                           SDL_TEXTUREACCESS_STATIC, kTextureSize, kTextureSize);
        const std::vector<std::uint8_t> px = picture(k, false); // SDL blends straight alpha
        SDL_UpdateTexture(t, nullptr, px.data(), kTextureSize * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures.push_back(t);
    }
    std::vector<Mover> movers = makeMovers(n, layout);
    const float dt = 1.0f / 60;
    float time = 0;
    const double fps = measure(seconds, [&] {
        time += dt;
        advance(movers, dt, time);
        SDL_SetRenderDrawColor(peer.renderer, 0, 0, 0, 255);
        SDL_RenderClear(peer.renderer);
        for (const Mover& m : movers) {
            SDL_Texture* t = textures[m.texture];
            SDL_SetTextureColorMod(t, m.r, m.g, m.b);
            const float size = kTextureSize * m.scale;
            // SDL's y grows downwards; the angle is clockwise on screen in both.
            const SDL_FRect dst{m.x - size / 2, (kHeight - m.y) - size / 2, size, size};
            SDL_RenderCopyExF(peer.renderer, t, nullptr, &dst, m.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(peer.renderer);
        glFinish();
    });
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    return fps;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 1;
    int rounds = 3;
    std::vector<int> counts = {100, 1000, 10000};
    bool peerToo = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc)
            counts = {std::max(1, std::atoi(argv[++i]))};
        else if (std::strcmp(argv[i], "--no-peer") == 0)
            peerToo = false;
    }
    if (seconds <= 0) seconds = 1;
    // llvmpipe allocates and frees its per-frame bin memory; with glibc's default trim
    // threshold the heap shrinks and grows again every frame (page faults). Both renderers
    // run in this process under the same setting.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // The peer runs on SDL's offscreen driver: no display is needed or used.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

    std::string error;
    auto context = stagekit::HeadlessContext::create(kWidth, kHeight, &error);
    if (!context || !stagekit::Renderer::create(context.get())) {
        std::fprintf(stderr, "no headless OpenGL ES 2.0 context: %s\n", error.c_str());
        return 1;
    }
    std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    SdlPeer peer;
    if (peerToo) {
        if (!openSdl(peer)) return 1;
        std::printf("peer: SDL %d.%d.%d renderer '%s' on video driver '%s'\n", SDL_MAJOR_VERSION,
                    SDL_MINOR_VERSION, SDL_PATCHLEVEL, peer.name.c_str(),
                    SDL_GetCurrentVideoDriver());
    }
    // Rounds alternate the two renderers so that load from elsewhere on the machine hits both
    // alike; the best round of each counts.
    struct Case {
        int count;
        Layout layout;
        double ours = 0, theirs = 0;
    };
    std::vector<Case> table;
    for (Layout layout : {Layout::Interleaved, Layout::Grouped})
        for (int n : counts) table.push_back({n, layout});
    for (int r = 0; r < rounds; ++r) {
        for (Case& c : table) {
            c.ours = std::max(c.ours, benchStagekit(*context, c.count, c.layout, seconds));
            if (!peerToo) continue;
            // SDL skips making its context current when it believes it still is: clear its
            // belief first, since stagekit's context was current in between.
            SDL_GL_MakeCurrent(peer.window, nullptr);
            SDL_GL_MakeCurrent(peer.window, peer.context);
            c.theirs = std::max(c.theirs, benchSdl(peer, c.count, c.layout, seconds));
        }
    }
    if (peerToo) {
        SDL_DestroyRenderer(peer.renderer);
        SDL_DestroyWindow(peer.window);
        SDL_Quit();
    }
    context->makeCurrent();
    stagekit::Renderer::destroy();
    context.reset();

    std::printf("\nbest of %d rounds of %.1f s, 320 x 480, 4 textures, sprites moving, turning, "
                "scaling, tinted\n",
                rounds, seconds);
    std::printf("%8s  %-12s  %14s  %14s  %8s\n", "sprites", "textures", "stagekit fps", "SDL2 fps",
                "ratio");
    for (const Case& c : table)
        std::printf("%8d  %-12s  %14.1f  %14.1f  %7.2fx\n", c.count,
                    c.layout == Layout::Interleaved ? "in turn" : "in runs", c.ours, c.theirs,
                    c.theirs > 0 ? c.ours / c.theirs : 0.0);
    return 0;
}
