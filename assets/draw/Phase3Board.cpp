// The third treatment scene's thumb board: the back of the hand ("Leg3.png", 620 x 940 at
// canvas (302, 429): one pixel a canvas unit), its dirt, the five nails, the two big germs'
// idle frames, the thumb's blood, pus, plaster (the place and the designer's picture of it)
// and ring, and the two x-ray bone pictures (the hand's size, lined up with it). The held
// tools, the cream's frames, the stitches, the cut and the hit box are the second scene's
// pictures.
//
// The hand is drawn where the scene puts things on it: the four fingers fan up to the left to
// their nails, the back of the hand holds the cut, the wound and the drops, and the thumb
// rises at the right, seen from its side (its nail on the left of its tip), wide enough to
// carry everything the thumb's tasks put on it: the blood, pus, germs, swelling, spray target,
// both thorns, the ring, the stitches and the plaster's place.
#include "BoardCanvas.hpp"
#include "CastLook.hpp"
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

constexpr double kLine = 5;
constexpr double kHandX = 302, kHandY = 429;

// The fingers from their root on the back of the hand to the middle of the nail (canvas),
// index first; the nail lies on the finger's last part, the fingertip a little beyond it.
struct Finger {
    Pt root, nail;
    double width;
};
const Finger kFingers[4] = {
    {{318, 540}, {227, 715}, 86},
    {{262, 490}, {148, 631}, 84},
    {{214, 440}, {91, 543}, 86},
    {{180, 372}, {51, 445}, 72},
};

// The thumb seen from its side: it rises from the back of the hand at the right, its tip a
// half round above the nail.
const std::vector<Pt> kThumb = {{560, 420}, {548, 490}, {528, 580}, {506, 680}, {504, 780},
                                {484, 848}, {442, 884}, {388, 888}, {338, 866}, {306, 822},
                                {298, 760}, {300, 690}, {312, 630}, {335, 585}, {420, 480}};
// How far the thumb's nail (at canvas (365, 782)) leans from upright (degrees, to the left).
constexpr double kThumbLean = 8;

// The back of the hand from the little finger's root, down to the wrist (below the tray)
// and up to the thumb, rising a little between the fingers' roots as the skin between them
// does.
const std::vector<Pt> kBack = {
    {592, 330}, {560, 470}, {470, 580}, {356, 600}, {318, 580}, {290, 520}, {240, 470},
    {196, 440}, {140, 448}, {134, 410}, {112, 370}, {98, 320},  {104, 250}, {160, 170},
    {214, 100}, {226, 20},  {230, -40}, {544, -40}, {546, 30},  {552, 100}, {586, 210}};

// A finger's direction from its root to its nail, and its lean from upright (degrees).
Pt direction(const Finger& f) {
    const double dx = f.nail.x - f.root.x, dy = f.nail.y - f.root.y, d = std::hypot(dx, dy);
    return {dx / d, dy / d};
}
double lean(const Finger& f) {
    const Pt d = direction(f);
    return std::atan2(-d.x, d.y) * 180 / M_PI;
}

// Every part of the hand's outline, one path at a time (paint fills or strokes it).
template <class Paint>
void handParts(Painter& p, Paint paint) {
    p.smoothClosed(kBack);
    paint();
    for (const Finger& f : kFingers) {
        p.capsule(f.root, f.nail, f.width);
        paint();
    }
    p.smoothClosed(kThumb);
    paint();
}

// The whole hand in one colour: the parts stroked wide in the outline colour, then filled, so
// they share one outline.
void handSilhouette(Painter& p, Rgb skinColour, double outline) {
    if (outline > 0) handParts(p, [&] { p.stroke(hex(kOutline), outline * 2); });
    handParts(p, [&] { p.fill(skinColour); });
}

void drawHand(Painter& p, const Picture& pic) {
    enterCanvas(p, pic, kHandX, kHandY);
    handSilhouette(p, skin(), kLine / 2);
    // The knuckles: a soft bump at each finger's root, and a crease across each finger below
    // its nail.
    for (const Finger& f : kFingers) {
        const Pt d = direction(f);
        p.ellipse(f.root.x + d.x * 10, f.root.y + d.y * 10, f.width * 0.24, f.width * 0.16);
        p.fill(mix(skin(), hex(0xffffff), 0.3));
        const double len = std::hypot(f.nail.x - f.root.x, f.nail.y - f.root.y);
        const Pt c{f.root.x + d.x * len * 0.52, f.root.y + d.y * len * 0.52};
        const Pt n{-d.y, d.x};
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), c.x - n.x * f.width * 0.22, c.y - n.y * f.width * 0.22);
        cairo_curve_to(p.cr(), c.x - n.x * f.width * 0.08 + d.x * 5,
                       c.y - n.y * f.width * 0.08 + d.y * 5, c.x + n.x * f.width * 0.08 + d.x * 5,
                       c.y + n.y * f.width * 0.08 + d.y * 5, c.x + n.x * f.width * 0.22,
                       c.y + n.y * f.width * 0.22);
        p.stroke(skinShade(), 4);
    }
    // The thumb's joint and the shade along its pad, the tendons on the back of the hand.
    p.smoothOpen({{330, 655}, {400, 640}, {470, 650}});
    p.stroke(skinShade(), 5);
    p.smoothOpen({{486, 700}, {492, 780}, {470, 846}});
    p.stroke(mix(skinShade(), skin(), 0.4), 14);
    for (const Finger& f : kFingers) {
        p.smoothOpen({{f.root.x + 60, f.root.y - 140}, {f.root.x + 24, f.root.y - 60}, f.root});
        p.stroke(mix(skinShade(), skin(), 0.55), 6);
    }
}

// Brown smudges over the hand, fading with the mask's opacity under the shower.
void drawDirt(Painter& p, const Picture& pic) {
    enterCanvas(p, pic, kHandX, kHandY);
    cairo_push_group(p.cr());
    const Pt spots[] = {{470, 620}, {300, 640}, {180, 560}, {120, 450}, {260, 480}, {330, 420},
                        {220, 380}, {450, 420}, {400, 290}, {300, 220}, {420, 560}, {160, 600},
                        {90, 420},  {350, 540}, {250, 300}, {520, 330}, {380, 160}, {200, 660}};
    int i = 0;
    for (Pt s : spots) {
        p.ellipse(s.x, s.y, 34 + (i % 3) * 8, 24 + (i % 2) * 8);
        p.fill(hex(0x8a5a32, 0.55));
        p.ellipse(s.x + 10, s.y + 6, 9, 7);
        p.fill(hex(0x6b4226, 0.6));
        ++i;
    }
    cairo_pattern_t* dirt = cairo_pop_group(p.cr());
    // Only on the skin: the smudges are masked by the hand's silhouette.
    cairo_push_group(p.cr());
    handSilhouette(p, hex(0xffffff), 0);
    cairo_pattern_t* hand = cairo_pop_group(p.cr());
    cairo_set_source(p.cr(), dirt);
    cairo_mask(p.cr(), hand);
    cairo_pattern_destroy(hand);
    cairo_pattern_destroy(dirt);
}

// The bones seen through the skin: the thumb's alone, with its crack (1), and the whole hand
// once the picture has been taken.
void fingerBones(Painter& p, const Finger& f) {
    const Pt d = direction(f);
    const double len = std::hypot(f.nail.x - f.root.x, f.nail.y - f.root.y);
    for (int j = 0; j < 3; ++j) {
        const double t0 = -0.1 + j * 0.38, t1 = t0 + 0.3;
        p.capsule({f.root.x + d.x * len * t0, f.root.y + d.y * len * t0},
                  {f.root.x + d.x * len * t1, f.root.y + d.y * len * t1}, f.width * 0.32);
        p.fill(hex(0xeaf6ff, 0.95));
    }
    p.capsule({f.root.x - d.x * 40, f.root.y - d.y * 40},
              {f.root.x - d.x * 190, f.root.y - d.y * 190}, f.width * 0.26);
    p.fill(hex(0xeaf6ff, 0.8));
}

void thumbBones(Painter& p, bool crack) {
    p.capsule({470, 430}, {430, 620}, 46);
    p.fill(hex(0xeaf6ff, 0.8));
    p.capsule({425, 660}, {405, 745}, 52);
    p.fill(hex(0xeaf6ff, 0.95));
    p.capsule({402, 782}, {392, 842}, 48);
    p.fill(hex(0xeaf6ff, 0.95));
    if (crack) {
        p.polygon({{384, 716}, {404, 708}, {396, 702}, {424, 694}});
        p.stroke(hex(0xff4d5e), 5);
    }
}

// The hand's shadow on the x-ray: one even, slightly see-through shade (the parts are
// painted opaque into a group first, so where they overlap it is not darker).
void xraySilhouette(Painter& p) {
    cairo_push_group(p.cr());
    handSilhouette(p, hex(0x1d2f63), 0);
    cairo_pop_group_to_source(p.cr());
    cairo_paint_with_alpha(p.cr(), 0.85);
}

void drawFingerXray(Painter& p, const Picture& pic) {
    enterCanvas(p, pic, kHandX, kHandY);
    xraySilhouette(p);
    thumbBones(p, true);
}

void drawFullXray(Painter& p, const Picture& pic) {
    enterCanvas(p, pic, kHandX, kHandY);
    xraySilhouette(p);
    thumbBones(p, false);
    for (const Finger& f : kFingers) fingerBones(p, f);
}

// A nail, upright in its own units (w x h, centred), with its light moon at the bottom; the
// cut one is short and square.
void nailShape(Painter& p, double w, double h, bool cut) {
    const double top = cut ? -h * 0.12 : -h / 2;
    p.roundedRect(-w / 2, top, w, h / 2 - top, cut ? 6 : w * 0.42);
    p.fillOutline(hex(0xffc2d1), 3);
    p.ellipse(0, h / 2 - 10, w * 0.28, 6);
    p.fill(hex(0xfff0f4));
}

// "Leg3_Finger%dNail.png": nail 1 is the thumb's, 2 to 5 the fingers' from the index; each
// leans as its finger does (the sprites are not turned).
void drawNail(Painter& p, const Picture& pic, bool cut) {
    const int n = pic.number(0);
    const bool thumb = n <= 1 || n > 5;
    const double degrees = thumb ? kThumbLean : lean(kFingers[n - 2]);
    const double w = thumb ? 54 : kFingers[n - 2].width * 0.5;
    const double h = thumb ? 68 : w * 1.22;
    cairo_translate(p.cr(), pic.width / 2.0, pic.height / 2.0);
    cairo_rotate(p.cr(), -degrees * M_PI / 180);
    nailShape(p, w, h, cut);
}

// A big germ: a lumpy body with little horns, eyes and a grin; the second frame blinks and
// opens its mouth. Germ 1 stands tall on the thumb's left edge, where the Next button covers
// its lower half (the scene's place): its face is at the top, above the button.
void drawBigGerm(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, cx = w / 2;
    const bool tall = pic.number(0) == 1;
    const bool second = pic.number(1) == 2;
    const Rgb body = tall ? hex(0x7ed957) : hex(0xb36bdc);
    // The head's centre and size; a tall germ's body reaches down from it to its foot.
    const double r = w * 0.41, cy = tall ? r + 6 : h * 0.55;
    std::vector<Pt> pts;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6, k = i % 2 ? 0.83 : 1.0;
        const double below = tall && std::sin(a) > 0 ? (h - 2 * r - 14) * std::sin(a) : 0;
        pts.push_back({cx + r * k * std::cos(a), cy + r * k * 0.9 * std::sin(a) + below});
    }
    p.smoothClosed(pts);
    p.fillOutline(body, kLine);
    if (tall) {
        // Spots down its body.
        for (int i = 0; i < 3; ++i) {
            p.ellipse(cx + (i % 2 ? 12 : -14), cy + r + 22 + i * 26, 8, 6);
            p.fill(mix(body, hex(kOutline), 0.25));
        }
    }
    for (double ex : {cx - w * 0.13, cx + w * 0.13}) {
        p.ellipse(ex, cy - r * 0.2, w * 0.08, second ? 2.5 : w * 0.09);
        p.fillOutline(hex(0xffffff), 2.5);
        if (!second) {
            p.ellipse(ex + 2, cy - r * 0.17, w * 0.035, w * 0.04);
            p.fill(hex(kOutline));
        }
    }
    p.ellipse(cx, cy + r * 0.34, w * 0.14, second ? r * 0.22 : r * 0.07);
    p.fillOutline(hex(0x8b2e3c), 2.5);
    p.shine(cx - w * 0.2, cy - r * 0.55, w * 0.06, r * 0.1);
}

void drawBlood(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.smoothClosed({{w * 0.2, h * 0.3},
                    {w * 0.55, h * 0.1},
                    {w * 0.9, h * 0.4},
                    {w * 0.7, h * 0.9},
                    {w * 0.3, h * 0.8}});
    p.fill(hex(0xd8283c, 0.85));
    p.ellipse(w * 0.45, h * 0.4, w * 0.1, h * 0.08);
    p.fill(hex(0xff8a95, 0.7));
}

void drawPus(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.ellipse(w / 2, h / 2, w * 0.42, h * 0.38);
    p.fillOutline(hex(0xf2e15a), 3);
    p.ellipse(w * 0.4, h * 0.4, w * 0.1, h * 0.08);
    p.fill(hex(0xffffff, 0.7));
}

// The thumb's cast, from below its joint to over its tip, following the thumb's outline: the
// place the belt shows, and the designer's picture, which the scene bakes at (1.2 sx, 1.05 sy)
// where the place was, so both cover the same part of the thumb.
const std::vector<Pt> kThumbCast = {{306, 624}, {294, 690}, {292, 760}, {300, 826}, {334, 872},
                                    {388, 895}, {446, 891}, {490, 852}, {511, 782}, {512, 690},
                                    {522, 626}, {470, 614}, {410, 612}, {350, 616}};
constexpr Pt kPlasterPlace{388, 758};

void drawThumbPlaster(Painter& p, const Picture& pic) {
    enterCanvas(p, pic, kPlasterPlace.x, kPlasterPlace.y);
    castGauze(p, kThumbCast);
    // The belt's blue band round the cast's lower part.
    cairo_save(p.cr());
    p.smoothClosed(kThumbCast);
    cairo_clip(p.cr());
    p.smoothClosed({{280, 650}, {400, 640}, {540, 652}, {540, 690}, {400, 678}, {280, 688}});
    p.fill(hex(0x7fb8ff));
    cairo_restore(p.cr());
}

void drawThumbPlasterToDesign(Painter& p, const Picture& pic) {
    enterScaledCanvas(p, pic, kPlasterPlace.x, kPlasterPlace.y, 1.2, 1.05);
    castCream(p, kThumbCast);
}

// The ring round the thumb's lower part (the sprite is flipped in x, at (1.1 sx, sy)): a gold
// band from one edge of the thumb to the other, bent as it wraps round, with a stone in the
// middle.
constexpr Pt kRingPlace{424, 675};

void drawRing(Painter& p, const Picture& pic) {
    enterScaledCanvas(p, pic, kRingPlace.x, kRingPlace.y, -1.1, 1);
    cairo_push_group(p.cr());
    p.smoothClosed({{260, 676}, {404, 660}, {560, 676}, {560, 698}, {404, 684}, {260, 700}});
    p.fillKeep(hex(0xffd23f));
    cairo_save(p.cr());
    cairo_identity_matrix(p.cr());
    p.stroke(hex(kOutline), 3);
    cairo_restore(p.cr());
    p.ellipse(404, 672, 11, 10);
    p.fillOutline(hex(0x6fd3ff), 2);
    cairo_pattern_t* ring = cairo_pop_group(p.cr());
    // Only over the thumb: the band ends at the thumb's edges.
    cairo_push_group(p.cr());
    p.smoothClosed(kThumb);
    p.fill(hex(0xffffff));
    cairo_pattern_t* thumb = cairo_pop_group(p.cr());
    cairo_set_source(p.cr(), ring);
    cairo_mask(p.cr(), thumb);
    cairo_pattern_destroy(thumb);
    cairo_pattern_destroy(ring);
}

} // namespace

static void registerPhase3Board(PictureRegistry& r) {
    r.add("Leg3.png", drawHand);
    r.add("Leg3DirtyMask.png", drawDirt);
    r.add("Phase3_Finger%d_Xray.png", drawFingerXray);
    r.add("Phase3_Full_Xray.png", drawFullXray);
    r.add("Leg3_Finger%dNail.png", [](Painter& p, const Picture& pic) { drawNail(p, pic, false); });
    r.add("Leg3_Finger%dNail_Cut.png",
          [](Painter& p, const Picture& pic) { drawNail(p, pic, true); });
    r.add("BigGerms_%d_%d.png", drawBigGerm);
    r.add("Thumb_Blood2.png", drawBlood);
    r.add("Cotton_Injury_Blood.png", drawBlood);
    r.add("Thumb_Pus2.png", drawPus);
    r.add("Phase3_Thumb_Plaster%d.png", drawThumbPlaster);
    r.add("Phase3_Plaster%d_Iphone.png", drawThumbPlasterToDesign);
    r.add("Finger_Ring.png", drawRing);
}

static const PictureGroup kGroup(registerPhase3Board);

} // namespace mendora::art
