#include "render/HullMesh.hpp"

#include <algorithm>

namespace stagekit::render {

namespace {
// Twice the signed area of the triangle o, a, b; its sign says which way it turns.
double cross(const MeshPoint& o, const MeshPoint& a, const MeshPoint& b) {
    return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

// The convex hull of points, without points on its edges, in order around it.
std::vector<MeshPoint> hull(std::vector<MeshPoint> points) {
    std::sort(points.begin(), points.end(), [](const MeshPoint& p, const MeshPoint& q) {
        return p.x < q.x || (p.x == q.x && p.y < q.y);
    });
    points.erase(std::unique(points.begin(), points.end(),
                             [](const MeshPoint& p, const MeshPoint& q) {
                                 return p.x == q.x && p.y == q.y;
                             }),
                 points.end());
    if (points.size() < 3) return {};
    std::vector<MeshPoint> out(2 * points.size());
    std::size_t k = 0;
    // Lower chain left to right, then upper chain right to left; a point on a straight
    // stretch is dropped, so that every fan triangle has area.
    for (const MeshPoint& p : points) {
        while (k >= 2 && cross(out[k - 2], out[k - 1], p) <= 0) --k;
        out[k++] = p;
    }
    const std::size_t lower = k + 1;
    for (std::size_t i = points.size() - 1; i-- > 0;) {
        while (k >= lower && cross(out[k - 2], out[k - 1], points[i]) <= 0) --k;
        out[k++] = points[i];
    }
    out.resize(k - 1);
    return out;
}
} // namespace

bool hullMesh(const std::vector<TexelBox>& boxes, float x0, float y0, float x1, float y1,
              std::vector<MeshPoint>& triangles) {
    triangles.clear();
    std::vector<MeshPoint> corners;
    bool left = false, right = false, top = false, bottom = false;
    for (const TexelBox& box : boxes) {
        const float a = std::max(float(box.x0), x0), b = std::min(float(box.x1), x1);
        const float t = std::max(float(box.y0), y0), u = std::min(float(box.y1), y1);
        if (b <= a || u <= t) continue;
        corners.insert(corners.end(), {{a, t}, {b, t}, {a, u}, {b, u}});
        left = left || a == x0;
        right = right || b == x1;
        top = top || t == y0;
        bottom = bottom || u == y1;
    }
    if (corners.empty()) return true;
    if (left && right && top && bottom) return false; // the polygon is the whole rectangle
    // A side the picture reaches is kept whole: both of its corners join the polygon, and
    // the points between them on it drop out of the hull.
    if (left) corners.insert(corners.end(), {{x0, y0}, {x0, y1}});
    if (right) corners.insert(corners.end(), {{x1, y0}, {x1, y1}});
    if (top) corners.insert(corners.end(), {{x0, y0}, {x1, y0}});
    if (bottom) corners.insert(corners.end(), {{x0, y1}, {x1, y1}});
    const std::vector<MeshPoint> polygon = hull(std::move(corners));
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
        triangles.insert(triangles.end(), {polygon[0], polygon[i], polygon[i + 1]});
    return true;
}

} // namespace stagekit::render
