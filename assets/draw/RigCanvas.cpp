#include "RigCanvas.hpp"

#include <cmath>

namespace mendora::art {

void enterPartCanvas(Painter& p, const Picture& pic, const char* pattern) {
    const int index = rigPartIndex(pattern);
    const RigPart& part = rigParts()[static_cast<std::size_t>(index < 0 ? 0 : index)];
    auto pos = rigPosition(part, pic.girl(), Layout::Mirror);
    // A part parked far off the canvas (girl 2's back hair) is drawn where girl 1's sits.
    if (pos[0] > 100000) pos = rigPosition(part, 1, Layout::Mirror);
    const double left = pos[0] - part.ax * pic.width;
    const double bottom = pos[1] - part.ay * pic.height;
    const double top = bottom + pic.height;
    cairo_matrix_t m;
    cairo_matrix_init(&m, 1, 0, 0, -1, -left, top);
    cairo_set_matrix(p.cr(), &m);
}

void faceShape(Painter& p) {
    std::vector<Pt> pts;
    const int n = 72;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * M_PI * i / n;
        const double c = std::cos(t), s = std::sin(t);
        // Fuller cheeks above, a softer round chin below.
        const double e = s >= 0 ? 2.0 / 2.8 : 2.0 / 2.2;
        const double x = kFaceCx + kFaceRx * (c < 0 ? -1 : 1) * std::pow(std::abs(c), e);
        const double y = kFaceCy + kFaceRy * (s < 0 ? -1 : 1) * std::pow(std::abs(s), e);
        pts.push_back({x, y});
    }
    p.polygon(pts);
}

EyeHole eyeHole(int girl, bool right) {
    const auto& parts = rigParts();
    const RigPart& white = parts[static_cast<std::size_t>(
        rigPartIndex(right ? "char%d_white_part_R.png" : "char%d_white_part_L.png"))];
    const auto pos = rigPosition(white, girl, Layout::Mirror);
    return EyeHole{pos[0], pos[1], 50, 44};
}

void eyeHoleShape(Painter& p, const EyeHole& h) {
    // Rounder at the top than at the bottom: a friendly, wide-open eye.
    std::vector<Pt> pts;
    const int n = 48;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * M_PI * i / n;
        const double c = std::cos(t), s = std::sin(t);
        const double ry = s >= 0 ? h.hh : h.hh * 0.92;
        pts.push_back({h.cx + h.hw * c, h.cy + ry * s});
    }
    p.polygon(pts);
}

} // namespace mendora::art
