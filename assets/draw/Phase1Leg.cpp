// The first treatment scene's leg and everything on it: the leg itself with its shorts, the
// dirt, the bruised toes, the rough patch by the knee, the scratches, the injection bumps, the
// swelling, the cut with its blood and stitches, the germs and the remnant of a blast,
// the water drops, the thorns in their skin bumps and the injection's ghost hint.
//
// The leg, the dirt and the cut are drawn in canvas units (origin bottom-left, y up), placed
// as the scene places them, so the injuries the scene puts at canvas points land on the skin.
#include "BoardCanvas.hpp"
#include "GirlPalette.hpp"
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

constexpr double kLine = 5;

// The toes, big toe first (canvas centres and radii); the bruises sit on toes 1, 3 and 5, and
// the first thorn of each layout stands on toe 4 or 5 or on the foot's outer edge below them.
// The big toe leans right, out from under the Next button, which covers the left of it.
struct Toe {
    double x, y, rx, ry;
};
constexpr Toe kToes[5] = {{304, 864, 40, 42},
                          {236, 856, 27, 31},
                          {192, 824, 25, 29},
                          {150, 790, 26, 32},
                          {108, 748, 26, 30}};

// The leg's outline in canvas units: the foot up at the top with its toes, the shin, the bent
// knee at the bottom and the thigh going right, into the shorts.
void legShape(Painter& p) {
    p.smoothClosed({{92, 722},  {58, 686},  {62, 642},  {88, 590},  {112, 520},
                    {118, 440}, {138, 350}, {166, 258}, {202, 176}, {256, 128},
                    {332, 124}, {420, 160}, {505, 214}, {508, 432}, {442, 436},
                    {428, 520}, {424, 612}, {410, 700}, {384, 772}, {346, 830},
                    {306, 854}, {255, 838}, {214, 812}, {176, 782}, {140, 750}});
}

// The rolled cuff of the shorts round the top of the thigh (the rest of the shorts lies
// behind the leg).
void shortsCuff(Painter& p) {
    p.smoothClosed({{458, 200}, {520, 190}, {540, 320}, {522, 452}, {462, 448}, {446, 320}});
    p.fillVertical(hex(0x8cc5f2), hex(0x5da8e8), 190, 452, true);
    p.stroke(hex(kOutline), kLine);
    for (double y : {250.0, 320.0, 390.0}) {
        p.ellipse(470, y, 6, 6);
        p.fill(hex(0x3f82c7));
    }
}

void drawLeg(Painter& p, const Picture& pic) {
    enterCanvas(p, pic, 275, 525);
    legShape(p);
    p.fillKeep(skin());
    cairo_save(p.cr());
    cairo_clip_preserve(p.cr());
    // Soft shading down the shin's inner side and under the knee.
    p.smoothOpen({{95, 700}, {124, 520}, {150, 330}, {215, 150}});
    p.stroke(skinShade(), 34);
    p.smoothOpen({{300, 140}, {420, 196}, {500, 240}});
    p.stroke(mix(skinShade(), skin(), 0.4), 30);
    p.shine(300, 560, 26, 120, 0.35);
    cairo_restore(p.cr());
    p.stroke(hex(kOutline), kLine);
    for (int i = 4; i >= 0; --i) {
        const Toe& t = kToes[i];
        p.ellipse(t.x, t.y, t.rx, t.ry);
        p.fillOutline(skin(), 4.5);
        p.ellipse(t.x, t.y + t.ry * 0.3, t.rx * 0.55, t.ry * 0.4);
        p.fillOutline(hex(0xfff1ea), 2.5);
    }
    // The knee's crease and the ankle bone.
    p.smoothOpen({{215, 196}, {255, 180}, {300, 186}});
    p.stroke(hex(kOutline, 0.6), 4);
    p.smoothOpen({{352, 668}, {372, 680}, {380, 700}});
    p.stroke(hex(kOutline, 0.45), 4);
    shortsCuff(p);
}

// The shorts behind the leg: the thigh comes out of their cuff, which the leg picture draws.
void drawShorts(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.smoothClosed(
        {{14, 30}, {w * 0.5, 10}, {w - 12, 26}, {w - 8, h * 0.6}, {w * 0.6, h - 10}, {18, h - 24}});
    p.fillVertical(hex(0x5da8e8), hex(0x3f82c7), 0, h, true);
    p.stroke(hex(kOutline), kLine);
    // A seam and a pocket.
    p.smoothOpen({{w * 0.45, 16}, {w * 0.5, h * 0.5}, {w * 0.46, h - 14}});
    p.stroke(hex(0x2f6aa8), 4);
    p.roundedRect(w * 0.6, h * 0.22, w * 0.26, h * 0.26, 10);
    p.stroke(hex(0x2f6aa8), 4);
    p.shine(w * 0.3, h * 0.25, w * 0.12, h * 0.05, 0.35);
}

void drawDirt(Painter& p, const Picture& pic) {
    enterCanvas(p, pic, 257, 487);
    legShape(p);
    cairo_clip(p.cr());
    // Mud: big soft blotches and small specks, all on the skin.
    const struct {
        double x, y, r, a;
    } blots[] = {{160, 640, 60, 0.5},  {300, 700, 55, 0.45}, {210, 520, 70, 0.5},
                 {350, 560, 50, 0.4},  {180, 380, 65, 0.5},  {320, 420, 55, 0.45},
                 {250, 260, 70, 0.5},  {380, 300, 45, 0.4},  {130, 460, 40, 0.4},
                 {260, 790, 40, 0.35}, {230, 180, 45, 0.45}, {400, 480, 35, 0.35}};
    for (const auto& b : blots) {
        p.smoothClosed({{b.x - b.r, b.y},
                        {b.x - b.r * 0.3, b.y + b.r * 0.8},
                        {b.x + b.r * 0.7, b.y + b.r * 0.6},
                        {b.x + b.r, b.y - b.r * 0.1},
                        {b.x + b.r * 0.2, b.y - b.r * 0.9},
                        {b.x - b.r * 0.8, b.y - b.r * 0.6}});
        p.fill(hex(0x8a5a32, b.a * 0.8));
    }
    for (int i = 0; i < 60; ++i) {
        const double x = 90 + std::fmod(i * 97.0, 340), y = 140 + std::fmod(i * 173.0, 700);
        p.ellipse(x, y, 4 + i % 4, 3 + i % 3);
        p.fill(hex(0x6b4324, 0.6));
    }
}

// A bruise: a red glow with a darker heart (the toes, the scratches share the reds).
void bruise(Painter& p, double cx, double cy, double rx, double ry, Rgb colour, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(rx, ry));
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, colour.r, colour.g, colour.b, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_save(p.cr());
    cairo_translate(p.cr(), cx, cy);
    cairo_scale(p.cr(), rx / std::max(rx, ry), ry / std::max(rx, ry));
    cairo_translate(p.cr(), -cx, -cy);
    cairo_set_source(p.cr(), g);
    cairo_arc(p.cr(), cx, cy, std::max(rx, ry), 0, 2 * M_PI);
    cairo_fill(p.cr());
    cairo_restore(p.cr());
    cairo_pattern_destroy(g);
}

void painLines(Painter& p, double cx, double cy, double r) {
    for (int i = 0; i < 3; ++i) {
        const double a = -M_PI / 2 + (i - 1) * 0.6;
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), cx + r * std::cos(a), cy + r * std::sin(a));
        cairo_line_to(p.cr(), cx + r * 1.35 * std::cos(a), cy + r * 1.35 * std::sin(a));
        p.stroke(hex(0xd62839), 4);
    }
}

// The bruised toe of each layout. The first layout's big toe lies mostly under the Next
// button, whose right edge is 30 canvas units right of the bruise's place: that bruise's dark
// heart and pain lines sit on the toe's right side, the part left in view.
void drawToeBruise(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    const bool bigToe = pic.number(0) == 1;
    const double cx = bigToe ? w * 0.7 : w / 2, heart = bigToe ? w * 0.8 : w / 2;
    bruise(p, cx, h * 0.58, 40, 36, hex(0xd6304a), 0.85);
    p.ellipse(heart, h * 0.6, 13, 12);
    p.fill(hex(0x9c1c34, 0.7));
    painLines(p, heart, h * 0.56, 27);
}

void drawRoughPatch(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    bruise(p, w / 2, h / 2, w * 0.48, h * 0.44, hex(0xe07a5f), 0.8);
    for (int i = 0; i < 7; ++i) {
        const double y = h * (0.25 + 0.08 * i);
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), w * (0.2 + 0.03 * (i % 3)), y);
        cairo_line_to(p.cr(), w * (0.78 - 0.04 * (i % 2)), y - 6);
        p.stroke(hex(0xb0413e, 0.8), 3);
    }
    for (int i = 0; i < 14; ++i) {
        p.ellipse(w * (0.2 + std::fmod(i * 0.37, 0.6)), h * (0.25 + std::fmod(i * 0.29, 0.5)), 3,
                  3);
        p.fill(hex(0x7a4a2a, 0.8));
    }
}

void drawScratch(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    const int n = pic.number(0);
    bruise(p, w / 2, h / 2, w * 0.46, h * 0.4, hex(0xf08080), 0.5);
    // Three claw-like lines, tilted a little differently on each picture.
    const double tilt = -0.35 + 0.12 * (n % 4);
    for (int i = -1; i <= 1; ++i) {
        const double oy = i * h * 0.2;
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), w * 0.15, h / 2 + oy - w * 0.35 * std::sin(tilt));
        cairo_curve_to(p.cr(), w * 0.4, h / 2 + oy - 6, w * 0.6, h / 2 + oy + 6, w * 0.85,
                       h / 2 + oy + w * 0.35 * std::sin(tilt));
        p.stroke(hex(0xc8102e), 5);
    }
}

void drawInjectionBump(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    const int n = pic.number(0);
    bruise(p, w / 2, h / 2, w * 0.48, h * 0.48, hex(0xff5a5f), 0.75);
    p.ellipse(w / 2, h / 2, w * (0.22 + 0.02 * n), h * (0.2 + 0.02 * n));
    p.fillOutline(hex(0xff8f8f), 3);
    p.shine(w * 0.42, h * 0.4, w * 0.07, h * 0.04, 0.8);
    p.ellipse(w * 0.55, h * 0.55, 5, 5);
    p.fill(hex(0x8b1a1a));
}

void drawSwelling(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    bruise(p, w / 2, h / 2, w * 0.5, h * 0.5, hex(0x7b5cc9), 0.55);
    p.ellipse(w / 2, h * 0.52, w * 0.34, h * 0.32);
    p.fillVertical(hex(0xa88be8, 0.85), hex(0x6a4bb8, 0.85), h * 0.2, h * 0.84, true);
    p.stroke(hex(kOutline, 0.5), 4);
    p.shine(w * 0.4, h * 0.36, w * 0.1, h * 0.05, 0.7);
}

// The cut runs along the shin from (265, 359) to (323, 531) on the canvas.
void drawCut(Painter& p, const Picture& pic) {
    enterCanvas(p, pic, 296, 441);
    p.smoothClosed({{262, 350}, {286, 430}, {330, 538}, {300, 450}});
    p.fillOutline(hex(0xc8102e), 3);
    p.smoothOpen({{268, 362}, {290, 440}, {322, 528}});
    p.stroke(hex(0x7a0a1e), 3);
}

void drawBlood(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    const int n = pic.number(0);
    p.smoothClosed({{w * 0.3, h * 0.08},
                    {w * 0.72, h * 0.2},
                    {w * 0.8, h * 0.55},
                    {w * (0.6 + 0.05 * n), h * 0.92},
                    {w * 0.35, h * 0.8},
                    {w * 0.18, h * 0.45}});
    p.fill(hex(0xd00020, 0.88));
    p.ellipse(w * 0.62, h * 0.94, 6, 7);
    p.fill(hex(0xd00020, 0.88));
    p.shine(w * 0.42, h * 0.3, w * 0.08, h * 0.05, 0.5);
}

// A stitch across the cut (at right angles to it, so slanting down to the right).
void drawStitch(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    const double a = 0.33;
    const double hx = w * 0.4 * std::cos(a), hy = w * 0.4 * std::sin(a);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), w / 2 - hx, h / 2 - hy);
    cairo_line_to(p.cr(), w / 2 + hx, h / 2 + hy);
    p.stroke(hex(kOutline), 7);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), w / 2 - hx, h / 2 - hy);
    cairo_line_to(p.cr(), w / 2 + hx, h / 2 + hy);
    p.stroke(hex(0x2f6fd6), 4);
    for (double sgn : {-1.0, 1.0}) {
        p.ellipse(w / 2 + sgn * hx, h / 2 + sgn * hy, 3, 3);
        p.fill(hex(kOutline));
    }
}

// The germs: round blobs with feelers, eyes and a grin, each its own colour.
void drawGerm(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, cx = w / 2, cy = h / 2, r = w * 0.3;
    const std::uint32_t body[] = {0x7ed957, 0xb36bdc, 0xffa53d};
    const Rgb c = hex(body[(pic.number(0) + 2) % 3]);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + 0.2;
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), cx + r * std::cos(a), cy + r * std::sin(a));
        cairo_line_to(p.cr(), cx + r * 1.5 * std::cos(a), cy + r * 1.5 * std::sin(a));
        p.stroke(hex(kOutline), 4);
        p.ellipse(cx + r * 1.55 * std::cos(a), cy + r * 1.55 * std::sin(a), 4, 4);
        p.fillOutline(c, 2);
    }
    p.ellipse(cx, cy, r, r * 0.92);
    p.fillOutline(c, 4);
    for (double dx : {-0.35, 0.35}) {
        p.ellipse(cx + dx * r, cy - r * 0.18, r * 0.22, r * 0.26);
        p.fillOutline(hex(0xffffff), 2);
        p.ellipse(cx + dx * r + 1, cy - r * 0.14, r * 0.1, r * 0.12);
        p.fill(hex(kOutline));
    }
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), cx, cy + r * 0.2, r * 0.4, 0.3, M_PI - 0.3);
    p.stroke(hex(kOutline), 3);
}

// What a blast leaves behind: a faint splash, so it can lie over a live germ from the start.
void drawBlastRemnant(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, cx = w / 2, cy = h / 2;
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7 + 0.3, d = w * (0.28 + 0.06 * (i % 3));
        p.ellipse(cx + d * std::cos(a), cy + d * std::sin(a), 5 + i % 3, 5 + i % 3);
        p.fill(hex(0x9be36f, 0.22));
    }
    p.ellipse(cx, cy, w * 0.16, h * 0.14);
    p.fill(hex(0x9be36f, 0.12));
}

// The blast's frames 1 to 4: a green splash that bursts out and thins; frame 5 is the remnant.
void drawBlast(Painter& p, const Picture& pic) {
    const int frame = pic.number(0);
    if (frame >= 5) {
        drawBlastRemnant(p, pic);
        return;
    }
    const double w = pic.width, h = pic.height, cx = w / 2, cy = h / 2;
    const double grow = 0.3 + 0.16 * frame, fade = 1.0 - 0.18 * (frame - 1);
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * M_PI / 9 + 0.2 * frame, d = w * 0.2 * grow * (1 + 0.3 * (i % 2));
        p.ellipse(cx + d * std::cos(a), cy + d * std::sin(a), w * 0.07 * fade + 2,
                  w * 0.07 * fade + 2);
        p.fill(hex(0x9be36f, 0.9 * fade));
    }
    p.ellipse(cx, cy, w * 0.3 * grow, h * 0.27 * grow);
    p.fill(hex(0xd8ff9a, 0.8 * fade));
}

void drawWaterDrop(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    cairo_t* cr = p.cr();
    cairo_move_to(cr, w / 2, 3);
    cairo_curve_to(cr, w * 0.62, h * 0.3, w - 4, h * 0.5, w - 4, h * 0.66);
    cairo_arc(cr, w / 2, h * 0.66, w / 2 - 4, 0, M_PI);
    cairo_curve_to(cr, 4, h * 0.5, w * 0.38, h * 0.3, w / 2, 3);
    cairo_close_path(cr);
    p.fillVertical(hex(0xbfe9ff, 0.95), hex(0x5fbcf0, 0.95), 0, h, true);
    p.stroke(hex(0x2f7fb8), 3);
    p.shine(w * 0.38, h * 0.62, w * 0.1, h * 0.1, 0.9);
}

// The thorn stands on its foot, 60 % across, as the scene anchors it, and tapers to its tip.
void drawThorn(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, foot = w * 0.6;
    p.smoothClosed({{foot - w * 0.34, h - 4},
                    {foot - w * 0.18, h * 0.5},
                    {foot - 4, 6},
                    {foot + 2, 6},
                    {foot + w * 0.1, h * 0.5},
                    {foot + w * 0.3, h - 4}});
    p.fillVertical(hex(0x9b6b3d), hex(0x6e4424), 0, h, true);
    p.stroke(hex(kOutline), 3.5);
    p.shine(foot - w * 0.08, h * 0.55, w * 0.05, h * 0.16, 0.4);
}

// The skin bump a thorn sits in: a red swelling with the thorn's hole, anchored like the thorn.
void drawThornSkin(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, foot = w * 0.6;
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), 4, h - 3);
    cairo_curve_to(p.cr(), w * 0.2, h * 0.15, w * 0.8, h * 0.15, w - 4, h - 3);
    cairo_close_path(p.cr());
    p.fillVertical(hex(0xff9e8a), hex(0xf06a5a), h * 0.2, h, true);
    p.stroke(hex(kOutline, 0.8), 3);
    p.ellipse(foot, h * 0.72, w * 0.1, h * 0.1);
    p.fill(hex(0xa8232e));
}

// The ghost of a syringe, needle tip at the top (where the scene anchors it on the wound).
void drawInjectionHint(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, cx = w / 2;
    const double dash[] = {10, 7};
    cairo_set_dash(p.cr(), dash, 2, 0);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), cx, 6);
    cairo_line_to(p.cr(), cx, h * 0.3);
    p.stroke(hex(0xffffff, 0.9), 5);
    p.roundedRect(cx - w * 0.32, h * 0.3, w * 0.64, h * 0.55, 10);
    p.fillKeep(hex(0xffffff, 0.3));
    p.stroke(hex(0xffffff, 0.9), 5);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), cx, h * 0.85);
    cairo_line_to(p.cr(), cx, h - 8);
    p.stroke(hex(0xffffff, 0.9), 5);
    cairo_set_dash(p.cr(), nullptr, 0, 0);
}

} // namespace

static void registerPhase1Leg(PictureRegistry& r) {
    r.add("smallLeg.png", drawLeg);
    r.add("Smallpent.png", drawShorts);
    r.add("SmallLeg_Dirty_Mask.png", drawDirt);
    r.add("Finger%d.png", drawToeBruise);
    r.add("Leg_Bottom_Injury.png", drawRoughPatch);
    r.add("Tube_Injury%d.png", drawScratch);
    r.add("Injection_injury%d.png", drawInjectionBump);
    r.add("Ice_Injury.png", drawSwelling);
    r.add("Cut.png", drawCut);
    r.add("Blood%d.png", drawBlood);
    r.add("Thread%d.png", drawStitch);
    r.add("Germ%d.png", drawGerm);
    r.add("gems_blast_%d.png", drawBlast);
    r.add("Water_Drop%d_SD.png", drawWaterDrop);
    r.add("playarea_fork.png", drawThorn);
    r.add("playarea_fork_skin.png", drawThornSkin);
    r.add("Injection_Hint.png", drawInjectionHint);
}

static const PictureGroup kGroup(registerPhase1Leg);

} // namespace mendora::art
