// The girl's eyes: eye whites, eyeballs, the eyelid strips with their blink, smile, squeeze
// and wink frames, and the three eyebrow shapes.
//
// An eyelid strip is a patch of skin with an eye-shaped opening: it sits over the eye white
// and the eyeball, hides whatever of them lies outside the opening (the eyeballs wander when
// they follow the finger) and closes the opening with skin-coloured lids frame by frame.
#include "GirlPalette.hpp"
#include "RigCanvas.hpp"

#include <cmath>
#include <functional>

namespace mendora::art {

namespace {

// Upper and lower contour of the opening at x (canvas units).
double topAt(const EyeHole& h, double x) {
    const double u = std::clamp((x - h.cx) / h.hw, -1.0, 1.0);
    return h.cy + h.hh * std::sqrt(1 - u * u);
}
double bottomAt(const EyeHole& h, double x) {
    const double u = std::clamp((x - h.cx) / h.hw, -1.0, 1.0);
    return h.cy - 0.92 * h.hh * std::sqrt(1 - u * u);
}

// A curve across the opening from its left to its right corner.
std::vector<Pt> curve(const EyeHole& h, const std::function<double(double)>& y) {
    std::vector<Pt> pts;
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        const double x = h.cx - h.hw + 2 * h.hw * i / n;
        pts.push_back({x, y(x)});
    }
    return pts;
}

void pathThrough(Painter& p, const std::vector<Pt>& pts, bool start) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i == 0 && start) {
            cairo_move_to(p.cr(), pts[i].x, pts[i].y);
        } else {
            cairo_line_to(p.cr(), pts[i].x, pts[i].y);
        }
    }
}

void strokeCurve(Painter& p, const std::vector<Pt>& pts, Rgb c, double w) {
    cairo_new_path(p.cr());
    pathThrough(p, pts, true);
    p.stroke(c, w);
}

// Three lashes at the outer end of the lid line.
void lashes(Painter& p, const std::vector<Pt>& lid, bool right) {
    const Rgb ink = hex(kOutline);
    for (int i = 0; i < 3; ++i) {
        const Pt a = right ? lid[lid.size() - 1 - static_cast<std::size_t>(i) * 3]
                           : lid[static_cast<std::size_t>(i) * 3];
        const double dir = right ? 1 : -1;
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), a.x, a.y);
        cairo_line_to(p.cr(), a.x + dir * (16 - i * 3), a.y + 12 + i * 3);
        p.stroke(ink, 6);
    }
}

struct LidState {
    double upper = 0;         // 0 open .. 1 closed from above (a blink)
    double lower = 0;         // 0 open .. 1 closed from below (a smiling squint)
    bool smileClosed = false; // fully closed as a happy arch
    bool squeezed = false;    // fully squeezed shut as a > or < mark
    bool flatLid = false;     // upper lid straight across (doubtful look)
};

LidState lidState(int frame) {
    LidState s;
    if (frame >= 5 && frame <= 10) s.upper = (frame - 5) / 5.0;
    if (frame >= 1 && frame <= 4) {
        s.lower = (5 - frame) / 4.0;
        s.upper = 0.15 * s.lower;
        s.smileClosed = frame == 1;
    }
    if (frame == 13) s.upper = 0.4, s.lower = 0.2;
    if (frame == 14) s.upper = 0.55, s.lower = 0.35;
    if (frame == 15) s.squeezed = true;
    if (frame == 16) s.upper = 0.45, s.flatLid = true;
    return s;
}

void drawLid(Painter& p, const Picture& pic, bool right) {
    const GirlPalette& g = girlPalette(pic.girl());
    enterPartCanvas(p, pic, right ? "char%d_eye_ani_R_5.png" : "char%d_eye_ani_L_5.png");
    const EyeHole h = eyeHole(pic.girl(), right);
    const Rgb ink = hex(kOutline);
    const LidState s = lidState(pic.number(1));
    const double inner = right ? -1 : 1; // towards the nose
    const bool shut = s.squeezed || s.smileClosed || s.upper >= 1;

    // The lids' edges: the upper lid comes down from the top contour, the lower one rises in
    // an arch from the bottom contour; the eye is seen between them.
    auto upperAt = [&](double x) {
        if (s.flatLid) return std::min(topAt(h, x), h.cy + h.hh * (1 - 2 * s.upper));
        return topAt(h, x) - s.upper * (topAt(h, x) - bottomAt(h, x));
    };
    auto archAt = [&](double x) {
        const double u = (x - h.cx) / h.hw;
        return h.cy - 0.35 * h.hh + 0.75 * h.hh * std::sqrt(std::max(0.0, 1 - u * u));
    };
    auto lowerAt = [&](double x) {
        const double low = bottomAt(h, x) + s.lower * (archAt(x) - bottomAt(h, x));
        return std::min(low, upperAt(x));
    };
    const auto upperEdge = curve(h, upperAt);
    const auto lowerEdge = curve(h, lowerAt);

    // Skin everywhere on the patch except the part of the eye that is seen.
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    p.ellipse(h.cx, h.cy, h.hw + 26, h.hh + 20);
    if (!shut) {
        pathThrough(p, upperEdge, true);
        std::vector<Pt> back(lowerEdge.rbegin(), lowerEdge.rend());
        pathThrough(p, back, false);
        cairo_close_path(p.cr());
    }
    p.fill(g.skin);
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);

    if (s.smileClosed) {
        // A happy arch, curving up like an upside-down smile.
        const auto arch = curve(h, archAt);
        strokeCurve(p, std::vector<Pt>(arch.begin() + 2, arch.end() - 2), ink, 9);
        return;
    }
    if (s.squeezed) {
        const double outer = h.cx - inner * h.hw * 0.8;
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), outer, h.cy + h.hh * 0.55);
        cairo_line_to(p.cr(), h.cx + inner * h.hw * 0.55, h.cy);
        cairo_line_to(p.cr(), outer, h.cy - h.hh * 0.5);
        p.stroke(ink, 9);
        return;
    }
    // Thin lower line, thick upper lid line with lashes.
    if (!shut) strokeCurve(p, lowerEdge, mix(ink, g.skin, s.lower > 0 ? 0.0 : 0.25), 4.5);
    strokeCurve(p, upperEdge, ink, shut ? 8 : 9);
    lashes(p, upperEdge, right);
}

void drawWhite(Painter& p, const Picture& pic) {
    p.ellipse(pic.width / 2.0, pic.height / 2.0, pic.width / 2.0 - 1, pic.height / 2.0 - 1);
    p.fill(hex(0xffffff));
}

void drawEyeball(Painter& p, const Picture& pic) {
    const GirlPalette& g = girlPalette(pic.girl());
    // The picture is shown at the uniform scale s, which stretches x a little more than the
    // canvas factors do; the ellipse here reads as a circle on screen.
    const double cx = pic.width / 2.0, cy = pic.height / 2.0;
    const double rx = cx - 2, ry = cy - 2;
    p.ellipse(cx, cy, rx, ry);
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, 0, 0, pic.height);
    cairo_pattern_add_color_stop_rgb(grad, 0, g.irisDark.r, g.irisDark.g, g.irisDark.b);
    cairo_pattern_add_color_stop_rgb(grad, 0.55, g.iris.r, g.iris.g, g.iris.b);
    cairo_pattern_add_color_stop_rgb(grad, 1, mix(g.iris, hex(0xffffff), 0.3).r,
                                     mix(g.iris, hex(0xffffff), 0.3).g,
                                     mix(g.iris, hex(0xffffff), 0.3).b);
    cairo_set_source(p.cr(), grad);
    cairo_fill_preserve(p.cr());
    cairo_pattern_destroy(grad);
    p.stroke(g.irisDark, 3);
    p.ellipse(cx, cy + 1, rx * 0.46, ry * 0.46);
    p.fill(hex(0x24140f));
    p.shine(cx - rx * 0.32, cy - ry * 0.36, rx * 0.28, ry * 0.26, 0.95);
    p.shine(cx + rx * 0.34, cy + ry * 0.34, rx * 0.12, ry * 0.11, 0.85);
}

// Eyebrow shapes in the left brow's orientation (the inner end, towards the nose, is +x).
std::vector<Pt> browShape(int picture) {
    switch (picture) {
    case 3:
        return {{-44, 12}, {-10, 6}, {22, -2}, {42, -12}}; // knitted, inner end down
    case 5:
        return {{-44, -10}, {-18, 10}, {12, 14}, {44, 0}}; // raised high arch
    default:
        return {{-42, -6}, {-14, 6}, {14, 6}, {42, -4}}; // relaxed arch
    }
}

void drawBrow(Painter& p, const Picture& pic, bool right) {
    const GirlPalette& g = girlPalette(pic.girl());
    enterPartCanvas(p, pic, right ? "char%d_eyebrow_R_5.png" : "char%d_eyebrow_L_5.png");
    const auto& part = rigParts()[static_cast<std::size_t>(
        rigPartIndex(right ? "char%d_eyebrow_R_5.png" : "char%d_eyebrow_L_5.png"))];
    const auto pos = rigPosition(part, pic.girl(), Layout::Mirror);
    std::vector<Pt> pts;
    for (Pt q : browShape(pic.number(1))) {
        pts.push_back({pos[0] + (right ? -q.x : q.x), pos[1] + q.y});
    }
    p.smoothOpen(pts);
    p.stroke(g.hairShade, 14);
}

} // namespace

static void registerRigEyes(PictureRegistry& r) {
    r.add("char%d_eye_ani_L_%d.png",
          [](Painter& p, const Picture& pic) { drawLid(p, pic, false); });
    r.add("char%d_eye_ani_R_%d.png", [](Painter& p, const Picture& pic) { drawLid(p, pic, true); });
    r.add("char%d_white_part_L.png", drawWhite);
    r.add("char%d_white_part_R.png", drawWhite);
    r.add("char%d_eyeball_L.png", drawEyeball);
    r.add("char%d_eyeball_R.png", drawEyeball);
    r.add("char%d_eyebrow_L_%d.png",
          [](Painter& p, const Picture& pic) { drawBrow(p, pic, false); });
    r.add("char%d_eyebrow_R_%d.png",
          [](Painter& p, const Picture& pic) { drawBrow(p, pic, true); });
}

static const PictureGroup kGroup(registerRigEyes);

} // namespace mendora::art
