// The second treatment scene's leg and everything on it: the leg with its foot up, the dirt,
// the toes' nails and the red toes, the big toe with its nail, blood and pus, the cotton
// stain, the cream marks, the cuts, the nail hairs and their clippings, the injection's ghost
// hint, the two plaster places (the thumb's and the leg's, which is also the roll) and the
// designer's pictures of the same two casts, the cream's squeeze frames and the stitches patch.
//
// The leg and its dirt are drawn in canvas units (origin bottom-left, y up), placed as the
// scene places them, so the injuries the scene puts at canvas points land on the skin.
#include "BoardCanvas.hpp"
#include "CastLook.hpp"
#include "GirlPalette.hpp"
#include "PictureRegistry.hpp"

#include <cmath>
#include <string>

namespace mendora::art {

namespace {

constexpr double kLine = 5;

// The toes, big toe first (canvas centres and radii), along the foot's top edge. The big toe
// carries its nail, blood, pus, germs, the stitches and the thumb plaster's place, so it is
// the largest; it reaches above the top of the first scene's leg, which is why the leg's
// picture is taller than the first scene's.
struct Toe {
    double x, y, rx, ry;
};
constexpr Toe kToes[5] = {{336, 858, 54, 48},
                          {242, 814, 32, 30},
                          {196, 768, 27, 26},
                          {152, 720, 25, 23},
                          {112, 668, 23, 21}};

// The leg's outline in canvas units: the foot up at the top with the toes along its upper
// left edge, the shin down to the knee at the bottom.
void legShape(Painter& p) {
    p.smoothClosed({{336, 880}, {270, 846}, {220, 806}, {172, 762}, {128, 714}, {94, 662},
                    {88, 610},  {100, 552}, {136, 502}, {178, 460}, {194, 380}, {192, 300},
                    {188, 210}, {204, 120}, {262, 70},  {380, 62},  {470, 104}, {488, 230},
                    {484, 380}, {486, 520}, {488, 640}, {466, 750}, {428, 836}, {390, 872}});
}

void drawLeg(Painter& p, const Picture& pic) {
    enterCanvas(p, pic, 275, 460);
    legShape(p);
    p.fillKeep(skin());
    cairo_save(p.cr());
    cairo_clip_preserve(p.cr());
    p.smoothOpen({{210, 110}, {214, 300}, {220, 460}, {150, 560}});
    p.stroke(skinShade(), 34);
    p.smoothOpen({{470, 140}, {460, 400}, {450, 640}, {410, 780}});
    p.stroke(mix(skinShade(), skin(), 0.4), 28);
    p.shine(330, 420, 30, 150, 0.3);
    cairo_restore(p.cr());
    p.stroke(hex(kOutline), kLine);
    for (int i = 4; i >= 0; --i) {
        const Toe& t = kToes[i];
        p.ellipse(t.x, t.y, t.rx, t.ry);
        p.fillOutline(skin(), 4.5);
    }
    // The knee's crease and the ankle bone.
    p.smoothOpen({{250, 120}, {320, 104}, {400, 116}});
    p.stroke(hex(kOutline, 0.55), 4);
    p.smoothOpen({{420, 640}, {440, 662}, {444, 690}});
    p.stroke(hex(kOutline, 0.45), 4);
}

void drawDirt(Painter& p, const Picture& pic) {
    enterCanvas(p, pic, 278, 459);
    legShape(p);
    cairo_clip(p.cr());
    const struct {
        double x, y, r, a;
    } blots[] = {{260, 760, 60, 0.5}, {400, 700, 55, 0.45}, {300, 600, 70, 0.5},
                 {420, 560, 50, 0.4}, {260, 460, 65, 0.5},  {400, 420, 55, 0.45},
                 {300, 300, 70, 0.5}, {430, 280, 45, 0.4},  {230, 200, 45, 0.45},
                 {360, 150, 50, 0.4}, {160, 640, 45, 0.4}};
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
        const double x = 120 + std::fmod(i * 97.0, 360), y = 90 + std::fmod(i * 173.0, 760);
        p.ellipse(x, y, 4 + i % 4, 3 + i % 3);
        p.fill(hex(0x6b4324, 0.6));
    }
}

// A soft glow of a colour, strongest at its heart.
void glow(Painter& p, double cx, double cy, double rx, double ry, Rgb colour, double alpha) {
    const double r = std::max(rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, colour.r, colour.g, colour.b, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_save(p.cr());
    cairo_translate(p.cr(), cx, cy);
    cairo_scale(p.cr(), rx / r, ry / r);
    cairo_translate(p.cr(), -cx, -cy);
    cairo_set_source(p.cr(), g);
    cairo_arc(p.cr(), cx, cy, r, 0, 2 * M_PI);
    cairo_fill(p.cr());
    cairo_restore(p.cr());
    cairo_pattern_destroy(g);
}

// The four small toes' nails, drawn where the leg puts those toes.
void drawFourNails(Painter& p, const Picture& pic) {
    enterCanvas(p, pic, 154, 719);
    for (int i = 1; i < 5; ++i) {
        const Toe& t = kToes[i];
        p.ellipse(t.x - t.rx * 0.2, t.y + t.ry * 0.35, t.rx * 0.5, t.ry * 0.42);
        p.fillOutline(hex(0xfff1ea), 3);
        p.shine(t.x - t.rx * 0.35, t.y + t.ry * 0.45, 3, 2, 0.8);
    }
}

void drawRedToes(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    glow(p, w * 0.5, h * 0.5, w * 0.48, h * 0.46, hex(0xe0304a), 0.8);
}

void drawThumbNail(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.ellipse(w / 2, h / 2, w * 0.42, h * 0.38);
    p.fillOutline(hex(0xfff1ea), 3.5);
    p.shine(w * 0.38, h * 0.38, w * 0.08, h * 0.06, 0.85);
}

// The healed nail under the thumb's plaster: clean, with a thin pink line where it was cut.
void drawThumbNailHealed(Painter& p, const Picture& pic) {
    drawThumbNail(p, pic);
    const double w = pic.width, h = pic.height;
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), w * 0.32, h * 0.6);
    cairo_line_to(p.cr(), w * 0.68, h * 0.6);
    p.stroke(hex(0xf08aa0), 3);
}

void drawThumbBlood(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.smoothClosed({{w * 0.2, h * 0.3},
                    {w * 0.6, h * 0.1},
                    {w * 0.9, h * 0.45},
                    {w * 0.7, h * 0.9},
                    {w * 0.3, h * 0.8}});
    p.fill(hex(0xd00020, 0.85));
}

void drawPus(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    glow(p, w / 2, h / 2, w * 0.48, h * 0.46, hex(0xf0a030), 0.5);
    p.ellipse(w * 0.5, h * 0.52, w * 0.26, h * 0.24);
    p.fillOutline(hex(0xf6e06a), 3);
    p.shine(w * 0.44, h * 0.44, w * 0.06, h * 0.05, 0.9);
}

void drawCottonStain(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    glow(p, w / 2, h / 2, w * 0.48, h * 0.46, hex(0xb0413e), 0.75);
    for (int i = 0; i < 9; ++i) {
        p.ellipse(w * (0.25 + std::fmod(i * 0.31, 0.5)), h * (0.25 + std::fmod(i * 0.23, 0.5)), 4,
                  3);
        p.fill(hex(0x7a1a1a, 0.8));
    }
}

// A rash the cream soothes: pink bumps in a blush.
void drawCreamMark(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    const int n = pic.number(0);
    glow(p, w / 2, h / 2, w * 0.48, h * 0.44, hex(0xff7aa2), 0.6);
    for (int i = 0; i < 6 + n; ++i) {
        const double x = w * (0.22 + std::fmod(i * 0.37 + n * 0.1, 0.56));
        const double y = h * (0.25 + std::fmod(i * 0.29 + n * 0.13, 0.5));
        p.ellipse(x, y, 6, 5);
        p.fillOutline(hex(0xff9ebb), 2);
    }
}

// A cut, a little differently bent on each picture.
void drawBandageCut(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    const double bend = 0.12 * (pic.number(0) - 2);
    glow(p, w / 2, h / 2, w * 0.48, h * 0.44, hex(0xf08080), 0.45);
    p.smoothClosed({{w * 0.1, h * (0.5 + bend)},
                    {w * 0.5, h * 0.38},
                    {w * 0.9, h * (0.5 - bend)},
                    {w * 0.5, h * 0.6}});
    p.fillOutline(hex(0xc8102e), 3);
}

// A hair growing from the nail's edge, its root at the lower right (where the scene anchors
// it before the mirror).
void drawNailHair(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.smoothOpen({{w * 0.9, h - 3},
                  {w * 0.6, h * 0.7},
                  {w * 0.75, h * 0.4},
                  {w * 0.3, h * 0.2},
                  {w * 0.2, 4}});
    p.stroke(hex(0x3a2418), 4);
}

void drawHairClipping(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.smoothOpen({{w * 0.5, h - 3}, {w * 0.3, h * 0.6}, {w * 0.6, h * 0.3}, {w * 0.4, 4}});
    p.stroke(hex(0x3a2418), 4);
}

// The ghost of the syringe, needle tip at the top (where the scene anchors it on the wound).
void drawInjectionHint(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, cx = w / 2;
    const double dash[] = {10, 7};
    cairo_set_dash(p.cr(), dash, 2, 0);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), cx, 6);
    cairo_line_to(p.cr(), cx, h * 0.3);
    p.stroke(hex(0xeaffea, 0.9), 5);
    p.roundedRect(cx - w * 0.32, h * 0.3, w * 0.64, h * 0.55, 10);
    p.fillKeep(hex(0x7ed957, 0.3));
    p.stroke(hex(0xeaffea, 0.9), 5);
    cairo_set_dash(p.cr(), nullptr, 0, 0);
}

// The two casts, each drawn twice over the same part of the leg: as the place the scene shows
// on the patient and as the designer's picture, which the scene bakes where the place was, so
// the baked plaster covers what the place covered. The thumb plaster caps the big toe; the leg
// plaster wraps the shin from below the knee to where the foot widens, its upper left corner
// a little inside the foot's edge so that the roll (the same picture at half size, waiting
// left of the window) stays out of sight.
std::vector<Pt> toeCast() {
    const Toe& t = kToes[0];
    std::vector<Pt> pts;
    for (int i = 0; i < 20; ++i) {
        const double a = i * M_PI / 10;
        pts.push_back({t.x + (t.rx + 6) * std::cos(a), t.y + (t.ry + 6) * std::sin(a)});
    }
    return pts;
}
const std::vector<Pt> kShinCast = {{186, 200}, {188, 300}, {190, 380}, {172, 462}, {134, 506},
                                   {112, 548}, {108, 590}, {200, 600}, {320, 604}, {420, 602},
                                   {488, 596}, {492, 500}, {488, 400}, {492, 300}, {488, 204},
                                   {420, 196}, {330, 194}, {240, 196}};

// Where the scene shows the places and bakes the designer's pictures (canvas, and the scales
// as multiples of (sx, sy); a picture at scale 1 is 1 / sx and 1 / sy canvas units a pixel).
constexpr double kSx = 320.0 / 768, kSy = 480.0 / 1024;
constexpr Pt kToePlace{344, 855}, kShinPlace{316, 407};

void drawLegPlaster(Painter& p, const Picture& pic) {
    enterScaledCanvas(p, pic, kShinPlace.x, kShinPlace.y, 0.99, 1);
    castGauze(p, kShinCast);
}

void drawThumbPlaster(Painter& p, const Picture& pic) {
    enterScaledCanvas(p, pic, kToePlace.x, kToePlace.y, 0.9, 0.9);
    castGauze(p, toeCast());
}

void drawThumbPlasterToDesign(Painter& p, const Picture& pic) {
    enterScaledCanvas(p, pic, kToePlace.x + 1, kToePlace.y, 0.9, 0.8);
    castCream(p, toeCast());
}

void drawLegPlasterToDesign(Painter& p, const Picture& pic) {
    enterScaledCanvas(p, pic, kShinPlace.x + 1, kShinPlace.y, 1 / kSx, 1 / kSy);
    castCream(p, kShinCast);
}

// The cream coming out of the tube's cap at the left and running right: nothing on frame 0,
// a dab on frame 1, the full ribbon on frame 10.
void drawCream(Painter& p, const Picture& pic) {
    const int n = pic.number(0);
    if (n <= 0) return;
    const double w = pic.width, h = pic.height;
    const double len = (w - 20) * n / 10.0;
    std::vector<Pt> pts;
    for (int i = 0; i <= 8; ++i) {
        const double x = 10 + len * i / 8.0;
        pts.push_back({x, h * 0.5 + std::sin(i * 1.3) * h * 0.12});
    }
    p.smoothOpen(pts);
    p.stroke(hex(0xb8c4cc), 26);
    p.smoothOpen(pts);
    p.stroke(hex(0xffffff), 20);
    p.shine(10 + len * 0.4, h * 0.44, len * 0.2, 3, 0.6);
}

// A patch of stitches: a soft pad with blue crosses.
void drawStitches(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.roundedRect(6, 6, w - 12, h - 12, 18);
    p.fillOutline(hex(0xfff4dc), 4);
    for (int i = 0; i < 4; ++i) {
        const double cx = w * (0.2 + 0.2 * i), cy = h / 2;
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(p.cr());
            cairo_move_to(p.cr(), cx - 8, cy - 8 * s);
            cairo_line_to(p.cr(), cx + 8, cy + 8 * s);
            p.stroke(hex(0x2f6fd6), 4);
        }
    }
}

// A hidden box: only its size matters.
void drawBox(Painter& p, const Picture& pic) {
    p.roundedRect(2, 2, pic.width - 4, pic.height - 4, 8);
    p.fill(hex(0xffffff, 0.3));
}

} // namespace

static void registerPhase2Board(PictureRegistry& r) {
    r.add("Leg2.png", drawLeg);
    r.add("Leg2DirtyMask.png", drawDirt);
    r.add("Four_Nail.png", drawFourNails);
    r.add("Red_Finger3.png", drawRedToes);
    r.add("Thumb_Nail1.png", drawThumbNail);
    r.add("Thumb_Nail2.png", drawThumbNailHealed);
    r.add("Thumb_Blood.png", drawThumbBlood);
    r.add("Thumb_Pus.png", drawPus);
    r.add("Cotton_Injury.png", drawCottonStain);
    r.add("Spray_Injury%d.png", drawCreamMark);
    r.add("Bandage_Cut%d.png", drawBandageCut);
    r.add("Nail_Hair.png", drawNailHair);
    r.add("Nail_Hair_Cut.png", drawHairClipping);
    r.add("Injection_Hint2.png", drawInjectionHint);
    r.add("Plaster2.png", drawLegPlaster);
    r.add("Thumb_Plaster1.png", drawThumbPlaster);
    r.add("Plaster1_Iphone.png", drawThumbPlasterToDesign);
    r.add("Plaster2_Iphone.png", drawLegPlasterToDesign);
    r.add("Tube_Ani%d.png", drawCream);
    r.add("Move_Stiches.png", drawStitches);
    r.add("Icon-Small-50.png", drawBox);
}

static const PictureGroup kGroup(registerPhase2Board);

} // namespace mendora::art
