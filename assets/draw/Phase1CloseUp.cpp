// The stitching close-up of the first treatment scene: the backdrop, the big shin with the
// shorts' hem, the pulsing marker across the cut, the big needle; and the cut's later looks:
// the stitches snipped in two and the clean, healed line the band-aid leaves.
#include "BoardCanvas.hpp"
#include "GirlPalette.hpp"
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

// A soft room behind the close-up, light blue with a bright halo in the middle.
void drawCloseUpBackdrop(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillVertical(hex(0xcdeeff), hex(0x9fd3f2), 0, h);
    p.ellipse(w * 0.45, h * 0.5, w * 0.48, h * 0.4);
    p.fill(hex(0xffffff, 0.35));
}

// The shin seen close: a broad tapering limb from the top of the picture to the bottom.
void drawBigLeg(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.smoothClosed({{w * 0.12, 0},
                    {w * 0.9, 0},
                    {w * 0.86, h * 0.45},
                    {w * 0.74, h},
                    {w * 0.22, h},
                    {w * 0.08, h * 0.5}});
    p.fillKeep(skin());
    p.stroke(hex(kOutline), 5);
    p.smoothOpen({{w * 0.2, h * 0.1}, {w * 0.18, h * 0.5}, {w * 0.3, h * 0.95}});
    p.stroke(mix(skinShade(), skin(), 0.4), 26);
    p.shine(w * 0.62, h * 0.4, w * 0.08, h * 0.2, 0.35);
}

// The shorts' hem at the top right of the close-up.
void drawBigPants(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.smoothClosed(
        {{w * 0.05, h * 0.05}, {w * 0.95, h * 0.02}, {w * 0.92, h * 0.9}, {w * 0.1, h * 0.95}});
    p.fillOutline(hex(0x3f82c7), 5);
    for (int i = 1; i < 4; ++i) {
        p.smoothOpen({{w * 0.12, h * (0.2 * i + 0.1)}, {w * 0.88, h * (0.2 * i + 0.08)}});
        p.stroke(hex(0x2f6aa8), 3);
    }
}

// The marker across the cut: a dashed path with an arrow head at the right end (mirrored
// for the sweeps the other way).
void drawStitchMarker(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, cy = h / 2;
    for (int i = 0; i < 5; ++i) {
        p.roundedRect(w * (0.05 + i * 0.15), cy - 3, w * 0.09, 6, 3);
        p.fill(hex(0xffffff, 0.95));
    }
    p.polygon({{w * 0.8, cy - h * 0.42}, {w * 0.98, cy}, {w * 0.8, cy + h * 0.42}});
    p.fillOutline(hex(0xffd23f), 2);
}

// The big needle, eye at the left end, point at the right, with a loop of blue thread.
void drawBigNeedle(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, cy = h / 2;
    p.polygon({{w * 0.04, cy - 5},
               {w * 0.8, cy - 4},
               {w * 0.98, cy},
               {w * 0.8, cy + 4},
               {w * 0.04, cy + 5}});
    p.fillOutline(hex(0xdfe8ef), 3);
    p.ellipse(w * 0.1, cy, w * 0.04, 3);
    p.fill(hex(kOutline));
    p.smoothOpen({{w * 0.1, cy}, {w * 0.2, h * 0.9}, {w * 0.38, h * 0.8}});
    p.stroke(hex(0x2f6fd6), 4);
}

// A stitch snipped in its middle: two short ends with a gap.
void drawCutStitch(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    const double a = 0.33, ca = std::cos(a), sa = std::sin(a);
    for (double sgn : {-1.0, 1.0}) {
        const double x0 = w / 2 + sgn * w * 0.4 * ca, y0 = h / 2 + sgn * w * 0.4 * sa;
        const double x1 = w / 2 + sgn * w * 0.1 * ca, y1 = h / 2 + sgn * w * 0.1 * sa;
        for (auto [c, width] : {std::pair{hex(kOutline), 7.0}, std::pair{hex(0x2f6fd6), 4.0}}) {
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), x0, y0);
            cairo_line_to(p.cr(), x1, y1);
            p.stroke(c, width);
        }
    }
}

// The healed cut: a thin pink line where the wound was.
void drawCleanCut(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.smoothOpen({{w * 0.2, h * 0.06}, {w * 0.45, h * 0.45}, {w * 0.8, h * 0.94}});
    p.stroke(hex(0xf29aa8), 6);
}

void drawHitArea(Painter& p, const Picture& pic) {
    cairo_rectangle(p.cr(), 1, 1, pic.width - 2, pic.height - 2);
    p.fillKeep(hex(0xff00ff, 0.2));
    p.stroke(hex(0xff00ff, 0.6), 2);
}

} // namespace

static void registerPhase1CloseUp(PictureRegistry& r) {
    r.add("Leg_Cut_View_BG.png", drawCloseUpBackdrop);
    r.add("BigLeg.png", drawBigLeg);
    r.add("Big_pents.png", drawBigPants);
    r.add("Thread_Indication.png", drawStitchMarker);
    r.add("Leg_View_Needle.png", drawBigNeedle);
    r.add("ThreadCut%d.png", drawCutStitch);
    r.add("Clean.png", drawCleanCut);
    r.add("Niddle_Hide.png", drawHitArea);
}

static const PictureGroup kGroup(registerPhase1CloseUp);

} // namespace mendora::art
