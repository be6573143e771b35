/*
 * Keeps one list of texture names for the whole process: give takes over a name, and take removes
 * it from the list and hands it to the caller. What is left goes through release or forget.
 */
#include "render/SpareTextures.hpp"

#include <algorithm>
#include <vector>

namespace stagekit::render {

namespace {
struct Spare {
    GLuint name;
    int width, height;
};
// Oldest first. The renderer and every texture live on the main thread.
std::vector<Spare>& spares() {
    static std::vector<Spare> all;
    return all;
}
std::size_t texels(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}
} // namespace

void SpareTextures::give(GLuint name, int width, int height) {
    if (!name) return;
    // Signs are tested first, as a negative size cast to size_t would pass for a huge one. 512 x
    // 512 just reaches the minimum and is kept.
    if (width <= 0 || height <= 0 || texels(width, height) < kMinTexels) {
        glDeleteTextures(1, &name);
        return;
    }
    std::vector<Spare>& all = spares();
    all.push_back({name, width, height});
    if (all.size() > kKept) {
        glDeleteTextures(1, &all.front().name);
        all.erase(all.begin());
    }
}

GLuint SpareTextures::take(int width, int height) {
    std::vector<Spare>& all = spares();
    // The most recently freed first: its pages are the likeliest still in the caches.
    const auto it = std::find_if(all.rbegin(), all.rend(), [&](const Spare& s) {
        return s.width == width && s.height == height;
    });
    if (it == all.rend()) return 0;
    const GLuint name = it->name;
    // base() of a reverse iterator points one element further on, so it is advanced first to erase
    // the match itself.
    all.erase(std::next(it).base());
    return name;
}

void SpareTextures::release() {
    for (Spare& s : spares()) glDeleteTextures(1, &s.name);
    spares().clear();
}

void SpareTextures::forget() {
    spares().clear();
}

std::size_t SpareTextures::bytes() {
    std::size_t total = 0;
    for (const Spare& s : spares()) total += texels(s.width, s.height) * 4;
    return total;
}

} // namespace stagekit::render
