// The nail salon's hand and its nails: the back of a left hand (the picture, 640 x 800, stands
// with its centre at canvas (380, 405) at the per-axis scale, so one pixel is one canvas unit),
// the five bare nails that the game also uses as the nail masks, and the five glossy overlays
// laid over the painted nails.
//
// The nails' places are the game's; the hand is drawn round them as a hand reads: the four
// fingers fan up from a row of knuckles (the middle finger the longest, the little finger the
// shortest), the back of the hand narrows down to the wrist with its tendons, and the thumb,
// thicker and shorter, rises from the side of the hand with a gap before the index finger.
// Each fingertip reaches well past its nail (its width and tip cover the nail's touch area
// and a brush stamp round it), because paint that spills over a nail's touch area must land
// on the finger, where the masked hand hides it.
#include "BoardCanvas.hpp"
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

constexpr double kLine = 5;
constexpr std::uint32_t kSkin = 0xffd7bd;
constexpr std::uint32_t kSkinShade = 0xf5bfa0;
constexpr double kHandX = 380, kHandY = 405;

// The game turns every nail sprite by this much to the left (degrees).
constexpr double kSpriteLean = 10;

struct Digit {
    Pt nail;             // the nail's centre on the canvas (the game's anchors)
    double nailW, nailH; // the nail's own size, upright
    double lean;         // how far the digit leans to the left of upright (degrees)
    Pt knuckle;          // a finger's root on the back of the hand (on its line)
    double width;        // the finger's width
    double tip;          // from the nail's centre to the centre of the fingertip's round
};
// From the thumb (1) to the little finger (5). The thumb's outline is its own (kThumb).
constexpr Digit kDigits[] = {
    {{455, 700}, 60, 68, 10, {0, 0}, 0, 0},       {{320, 650}, 40, 52, 10, {350, 482}, 70, 26},
    {{232, 590}, 38, 50, 20, {297, 411}, 68, 24}, {{185, 521}, 34, 44, 30, {273, 368}, 63, 16},
    {{155, 445}, 28, 36, 40, {248, 334}, 55, 18},
};

// The thumb: out of the side of the hand at the lower right, over the bulge of its root and
// its knuckle, then up and a little to the left to its broad tip over the nail. The skin
// between it and the index finger dips to about the index finger's first joint.
const std::vector<Pt> kThumb = {{600, 240}, {614, 330}, {606, 420}, {582, 500}, {552, 562},
                                {530, 630}, {518, 700}, {510, 760}, {492, 794}, {458, 804},
                                {424, 796}, {400, 766}, {396, 710}, {398, 650}, {404, 600},
                                {418, 562}, {440, 520}, {480, 460}, {540, 370}};

// The back of the hand, from the little finger's side down to the wrist (which leaves under
// the tool plate) and up the thumb's side to the dip between the thumb and the index finger.
const std::vector<Pt> kBack = {{226, 318}, {236, 262}, {280, 200}, {330, 150}, {356, 90},
                               {360, -20}, {572, -20}, {576, 90},  {598, 190}, {608, 290},
                               {566, 400}, {500, 480}, {440, 528}, {398, 544}, {368, 520},
                               {320, 470}, {290, 430}, {262, 392}};

Pt direction(const Digit& d) {
    const double a = d.lean * M_PI / 180;
    return {-std::sin(a), std::cos(a)};
}

void fingerPath(Painter& p, const Digit& d) {
    const Pt u = direction(d);
    p.capsule(d.knuckle, {d.nail.x + u.x * d.tip, d.nail.y + u.y * d.tip}, d.width);
}

// Every part of the hand, one path at a time (paint fills or strokes it).
template <class Paint>
void handParts(Painter& p, Paint paint) {
    p.smoothClosed(kBack);
    paint();
    for (std::size_t i = 1; i < std::size(kDigits); ++i) {
        fingerPath(p, kDigits[i]);
        paint();
    }
    p.smoothClosed(kThumb);
    paint();
}

// A short curved crease across a digit at point c (n: across the digit), bowed towards u.
void crease(Painter& p, Pt c, Pt n, Pt u, double half, double bow, Rgb colour, double width) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), c.x - n.x * half, c.y - n.y * half);
    cairo_curve_to(p.cr(), c.x - n.x * half * 0.4 + u.x * bow, c.y - n.y * half * 0.4 + u.y * bow,
                   c.x + n.x * half * 0.4 + u.x * bow, c.y + n.y * half * 0.4 + u.y * bow,
                   c.x + n.x * half, c.y + n.y * half);
    p.stroke(colour, width);
}

// "NailPolish_New-Hand.png": every part is first stroked twice as thick in the outline colour,
// then every part is filled over it, so the hand has one outline.
void drawHand(Painter& p, const Picture& pic) {
    enterCanvas(p, pic, kHandX, kHandY);
    handParts(p, [&p] { p.stroke(hex(kOutline), 2 * kLine); });
    handParts(p, [&p] { p.fill(hex(kSkin)); });
    const Rgb shade = hex(kSkinShade);
    const Rgb faint = mix(shade, hex(kSkin), 0.45);
    // The tendons on the back of the hand, each running up to its knuckle, and the wrist's
    // crease.
    for (std::size_t i = 1; i < std::size(kDigits); ++i) {
        const Digit& d = kDigits[i];
        const Pt u = direction(d);
        p.smoothOpen({{d.knuckle.x - u.x * 120 + 14, d.knuckle.y - u.y * 120},
                      {d.knuckle.x - u.x * 60 + 4, d.knuckle.y - u.y * 60},
                      {d.knuckle.x - u.x * 16, d.knuckle.y - u.y * 16}});
        p.stroke(faint, 6);
    }
    p.smoothOpen({{372, 150}, {470, 140}, {566, 150}});
    p.stroke(shade, 4);
    // Each finger: the knuckle's bump and crease at its root, and the creases of its two
    // joints.
    for (std::size_t i = 1; i < std::size(kDigits); ++i) {
        const Digit& d = kDigits[i];
        const Pt u = direction(d), n{u.y, -u.x};
        p.ellipse(d.knuckle.x + u.x * 6, d.knuckle.y + u.y * 6, d.width * 0.22, d.width * 0.14);
        p.fill(mix(hex(kSkin), hex(0xffffff), 0.2));
        crease(p, {d.knuckle.x - u.x * 8, d.knuckle.y - u.y * 8}, n, u, d.width * 0.2, -6, shade,
               3.5);
        const double len = std::hypot(d.nail.x - d.knuckle.x, d.nail.y - d.knuckle.y);
        for (double t : {0.42, 0.74}) {
            const Pt c{d.knuckle.x + u.x * len * t, d.knuckle.y + u.y * len * t};
            crease(p, c, n, u, d.width * 0.26, 5, shade, 3.5);
            crease(p, {c.x - u.x * 7, c.y - u.y * 7}, n, u, d.width * 0.16, 4, faint, 3);
        }
    }
    // The thumb's knuckle on its outer side, its joint's creases, and the shade down the side
    // that turns away from us.
    p.smoothOpen({{566, 470}, {582, 500}, {578, 530}});
    p.stroke(shade, 4);
    crease(p, {466, 612}, {0.98, 0.2}, {-0.2, 0.98}, 34, 6, shade, 4);
    crease(p, {462, 604}, {0.98, 0.2}, {-0.2, 0.98}, 22, 4, faint, 3);
    p.smoothOpen({{596, 300}, {588, 420}, {556, 540}, {528, 640}, {512, 740}});
    p.stroke(faint, 14);
}

// A nail's outline: a rounded top, straight sides and a curved cuticle at the bottom, centred
// on (cx, cy).
void nailPath(Painter& p, double cx, double cy, double w, double h) {
    const double l = cx - w / 2, r = cx + w / 2, t = cy - h / 2, b = cy + h / 2;
    cairo_t* cr = p.cr();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, l, t + w / 2);
    cairo_curve_to(cr, l, t - w * 0.1, r, t - w * 0.1, r, t + w / 2);
    cairo_line_to(cr, r - w * 0.04, b - h * 0.12);
    cairo_curve_to(cr, r - w * 0.1, b + h * 0.03, l + w * 0.1, b + h * 0.03, l + w * 0.04,
                   b - h * 0.12);
    cairo_close_path(cr);
}

const Digit& digitOf(const Picture& pic) {
    const int n = pic.number(0);
    return kDigits[(n >= 1 && n <= 5) ? n - 1 : 0];
}

// "Finger%dNail.png": the bare nail, leaning with its finger beyond the turn the game gives
// the sprite, opaque everywhere inside its outline: its alpha is also the hole the masked hand
// gets.
void drawNail(Painter& p, const Picture& pic) {
    const Digit& d = digitOf(pic);
    cairo_translate(p.cr(), pic.width / 2.0, pic.height / 2.0);
    // Picture y points down: a turn to the left is a negative angle.
    cairo_rotate(p.cr(), -(d.lean - kSpriteLean) * M_PI / 180);
    nailPath(p, 0, 0, d.nailW - 2, d.nailH - 2);
    p.fillVertical(hex(0xffeef0), hex(0xf7b6c2), -d.nailH / 2, d.nailH / 2, true);
    p.stroke(hex(0xd98a98), 2);
    p.roundedRect(-d.nailW * 0.3, -d.nailH * 0.42, d.nailW * 0.6, d.nailH * 0.16, d.nailH * 0.08);
    p.fill(hex(0xffffff, 0.6));
}

// "NailPolish_Nail%d_2.png": the gloss over a nail, already leaning like the turned nail
// (the overlay itself is not turned): a thin rim and a white streak, clear elsewhere, so the
// polish shows through.
void drawNailGloss(Painter& p, const Picture& pic) {
    const Digit& d = digitOf(pic);
    cairo_translate(p.cr(), pic.width / 2.0, pic.height / 2.0);
    cairo_rotate(p.cr(), -d.lean * M_PI / 180);
    nailPath(p, 0, 0, d.nailW - 2, d.nailH - 2);
    p.stroke(hex(0x8a3b52, 0.45), 2);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -d.nailW * 0.22, -d.nailH * 0.22);
    cairo_curve_to(p.cr(), -d.nailW * 0.25, 0, -d.nailW * 0.2, d.nailH * 0.15, -d.nailW * 0.12,
                   d.nailH * 0.25);
    p.stroke(hex(0xffffff, 0.7), std::max(2.0, d.nailW * 0.1));
    p.ellipse(d.nailW * 0.18, -d.nailH * 0.3, d.nailW * 0.07, d.nailW * 0.07);
    p.fill(hex(0xffffff, 0.8));
}

} // namespace

static void registerSalonHand(PictureRegistry& r) {
    r.add("NailPolish_New-Hand.png", drawHand);
    r.add("Finger%dNail.png", drawNail);
    r.add("NailPolish_Nail%d_2.png", drawNailGloss);
}

static const PictureGroup kGroup(registerSalonHand);

} // namespace mendora::art
