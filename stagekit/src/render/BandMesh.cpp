#include "render/BandMesh.hpp"

#include <algorithm>
#include <cmath>

namespace stagekit::render {

namespace {
struct Band {
    float y0, y1; // picture rows, top to bottom
    float a, b;   // the span
};

// The vertices of a band's line: its own span ends and the span ends of the band it meets
// there that lie within its span, in order.
std::vector<float> chain(const Band& band, const Band* other) {
    std::vector<float> xs{band.a, band.b};
    if (other) {
        for (float x : {other->a, other->b})
            if (x > band.a && x < band.b) xs.push_back(x);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

// Joins runs of bands that touch into fewer, taller ones where the clear texels a joined span
// adds cost less than the lines it saves: under a turn every line between two bands, and the
// diagonal that cuts each band in two, crosses the rasteriser's pixel blocks slantwise, and a
// block on a line is shaded once for each triangle beside it. The cheapest split of each run
// is found over every way of cutting it (the runs are a few dozen bands): a band of span w
// and height h costs w * h texels of fill and edgeCost per texel of its diagonal and of the
// line it shares with the band above.
void join(std::vector<Band>& bands, float edgeCost) {
    const std::size_t n = bands.size();
    if (edgeCost <= 0 || n < 2) return;
    // cost[j]: the cheapest cut of bands [0, j); first[j]: where its last joined band starts.
    std::vector<double> cost(n + 1, 0);
    std::vector<std::size_t> first(n + 1, 0);
    for (std::size_t j = 1; j <= n; ++j) {
        cost[j] = -1;
        float a = bands[j - 1].a, b = bands[j - 1].b;
        for (std::size_t i = j; i-- > 0;) {
            if (i + 1 < j) {
                if (bands[i].y1 != bands[i + 1].y0) break; // never across rows without a band
                a = std::min(a, bands[i].a);
                b = std::max(b, bands[i].b);
            }
            const double w = b - a, h = bands[j - 1].y1 - bands[i].y0;
            // Picture sizes are far from overflow: the plain root, not hypot's careful one
            // (this runs for every turned sprite in every frame).
            double c = cost[i] + w * h + edgeCost * std::sqrt(w * w + h * h);
            if (i > 0 && bands[i - 1].y1 == bands[i].y0)
                c += edgeCost * (std::min(b, bands[i - 1].b) - std::max(a, bands[i - 1].a));
            if (cost[j] < 0 || c < cost[j]) {
                cost[j] = c;
                first[j] = i;
            }
        }
    }
    std::vector<Band> joined;
    for (std::size_t j = n; j > 0; j = first[j]) {
        Band g = bands[j - 1];
        for (std::size_t k = first[j]; k + 1 < j; ++k) {
            g.a = std::min(g.a, bands[k].a);
            g.b = std::max(g.b, bands[k].b);
        }
        g.y0 = bands[first[j]].y0;
        joined.push_back(g);
    }
    std::reverse(joined.begin(), joined.end());
    bands = std::move(joined);
}
} // namespace

bool bandMesh(const std::vector<TexelBox>& boxes, float x0, float y0, float x1, float y1,
              std::vector<MeshPoint>& triangles, float edgeCost, std::size_t maxBands) {
    triangles.clear();
    std::vector<Band> bands;
    for (const TexelBox& box : boxes) {
        const float a = std::max(float(box.x0), x0), b = std::min(float(box.x1), x1);
        const float top = std::max(float(box.y0), y0), bottom = std::min(float(box.y1), y1);
        if (b <= a || bottom <= top) continue;
        if (!bands.empty() && bands.back().y0 == top && bands.back().y1 == bottom) {
            bands.back().a = std::min(bands.back().a, a);
            bands.back().b = std::max(bands.back().b, b);
            continue;
        }
        bands.push_back({top, bottom, a, b});
    }
    // A band right under one of the same span only makes that one taller.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < bands.size(); ++k) {
        if (kept > 0 && bands[kept - 1].y1 == bands[k].y0 && bands[kept - 1].a == bands[k].a &&
            bands[kept - 1].b == bands[k].b) {
            bands[kept - 1].y1 = bands[k].y1;
            continue;
        }
        bands[kept++] = bands[k];
    }
    bands.resize(kept);
    if (bands.size() > maxBands) return false;
    for (const Band& band : bands)
        if (band.a <= x0 || band.b >= x1) return false;
    // Joined spans are unions of spans inside the sides: they stay inside too.
    join(bands, edgeCost);
    if (bands.empty()) return true;
    if (bands.front().y0 <= y0) bands.front().a = x0, bands.front().b = x1;
    if (bands.back().y1 >= y1) bands.back().a = x0, bands.back().b = x1;
    for (std::size_t k = 0; k < bands.size(); ++k) {
        const Band& band = bands[k];
        const Band* above = k > 0 && bands[k - 1].y1 == band.y0 ? &bands[k - 1] : nullptr;
        const Band* below =
            k + 1 < bands.size() && bands[k + 1].y0 == band.y1 ? &bands[k + 1] : nullptr;
        const std::vector<float> top = chain(band, above);
        const std::vector<float> bottom = chain(band, below);
        // Zips the two lines together from the left: every triangle has two corners on one
        // line and one on the other, so none is degenerate.
        std::size_t i = 0, j = 0;
        while (i + 1 < bottom.size() || j + 1 < top.size()) {
            if (j + 1 == top.size() || (i + 1 < bottom.size() && bottom[i + 1] <= top[j + 1])) {
                triangles.insert(
                    triangles.end(),
                    {{bottom[i], band.y1}, {bottom[i + 1], band.y1}, {top[j], band.y0}});
                ++i;
            } else {
                triangles.insert(triangles.end(),
                                 {{top[j], band.y0}, {top[j + 1], band.y0}, {bottom[i], band.y1}});
                ++j;
            }
        }
    }
    return true;
}

} // namespace stagekit::render
