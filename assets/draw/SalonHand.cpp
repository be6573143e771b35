// The nail salon's hand and its nails: the hand picture (fingers fanned up and a little to the
// left, the wrist leaving at the bottom), the five bare nails that the game also uses as the
// nail masks, and the five glossy overlays laid over the painted nails.
//
// The hand is drawn on the canvas it is shown on: the picture (640 x 800) stands with its
// centre at canvas (380, 405) at the per-axis scale, so one pixel is one canvas unit and a
// canvas point (X, Y) is the picture point (X - 60, 805 - Y). Each fingertip reaches well
// past its nail (26 units beyond the nail's end, and 10 to 30 beside it), because paint that
// spills over a nail's touch area must land on the finger, where the masked hand hides it.
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

constexpr double kLine = 5;
constexpr std::uint32_t kSkin = 0xffd7bd;
constexpr std::uint32_t kSkinShade = 0xf5bfa0;

struct Nail {
    double x, y;          // the nail's centre on the canvas (the game's anchors)
    double width, height; // the nail picture's size
    double finger;        // the finger's width
    double length;        // from the nail's centre down to the finger's root
};
// From the thumb (1) to the little finger (5).
constexpr Nail kNails[] = {
    {455, 700, 56, 76, 116, 170}, {320, 650, 38, 52, 70, 210}, {232, 590, 32, 44, 64, 215},
    {185, 521, 28, 38, 58, 195},  {155, 445, 22, 32, 50, 160},
};
// The nails and fingers lean this far to the left (the game turns the nail sprites by it).
constexpr double kLean = 10 * M_PI / 180;
// Beyond the nail's end, the fingertip.
constexpr double kTipMargin = 26;

Pt toPicture(double x, double y) {
    return {x - 60, 805 - y};
}

// A capsule from a to b (the centres of its round ends) of the given width.
void capsule(Painter& p, Pt a, Pt b, double width) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    cairo_save(p.cr());
    cairo_translate(p.cr(), (a.x + b.x) / 2, (a.y + b.y) / 2);
    cairo_rotate(p.cr(), std::atan2(b.y - a.y, b.x - a.x));
    p.roundedRect(-len / 2 - width / 2, -width / 2, len + width, width, width / 2);
    cairo_restore(p.cr());
}

// The finger of nail n, from its root to its round tip, in picture points.
void fingerPath(Painter& p, const Nail& n) {
    // Up the finger on the canvas is (-sin, cos); in the picture y points down.
    const double dx = -std::sin(kLean), dy = -std::cos(kLean);
    const double tip = n.height / 2 + kTipMargin - n.finger / 2;
    const Pt c = toPicture(n.x, n.y);
    capsule(p, {c.x - dx * n.length, c.y - dy * n.length}, {c.x + dx * tip, c.y + dy * tip},
            n.finger);
}

void palmPath(Painter& p) {
    std::vector<Pt> pts;
    for (Pt c : {Pt{170, 300}, Pt{215, 362}, Pt{268, 412}, Pt{350, 470}, Pt{440, 520}, Pt{530, 545},
                 Pt{585, 440}, Pt{600, 300}, Pt{590, 150}, Pt{585, -40}, Pt{300, -40}, Pt{285, 110},
                 Pt{215, 215}})
        pts.push_back(toPicture(c.x, c.y));
    p.smoothClosed(pts);
}

// "NailPolish_New-Hand.png": the fingers and the palm share one outline: every shape is
// first stroked twice as thick in the outline colour, then every shape is filled over it.
void drawHand(Painter& p, const Picture&) {
    const auto shapes = [&p](auto paint) {
        for (const Nail& n : kNails) {
            fingerPath(p, n);
            paint();
        }
        palmPath(p);
        paint();
    };
    shapes([&p] { p.stroke(hex(kOutline), 2 * kLine); });
    shapes([&p] { p.fill(hex(kSkin)); });
    // Knuckle creases below each finger but the thumb.
    for (std::size_t i = 1; i < std::size(kNails); ++i) {
        const Nail& n = kNails[i];
        const double dx = -std::sin(kLean), dy = -std::cos(kLean);
        const Pt c = toPicture(n.x, n.y);
        const double back = n.height / 2 + 38;
        const Pt k{c.x - dx * back, c.y - dy * back};
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), k.x - n.finger * 0.25, k.y + 2);
        cairo_curve_to(p.cr(), k.x - n.finger * 0.1, k.y - 4, k.x + n.finger * 0.1, k.y - 4,
                       k.x + n.finger * 0.25, k.y + 2);
        p.stroke(hex(kSkinShade), 4);
    }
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

const Nail& nailOf(const Picture& pic) {
    const int n = pic.number(0);
    return kNails[(n >= 1 && n <= 5) ? n - 1 : 0];
}

// "Finger%dNail.png": the bare nail, upright (the game turns it), opaque everywhere inside its
// outline: its alpha is also the hole the masked hand gets.
void drawNail(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    nailPath(p, w / 2, h / 2, w - 2, h - 2);
    p.fillVertical(hex(0xffeef0), hex(0xf7b6c2), 0, h, true);
    p.stroke(hex(0xd98a98), 2);
    p.roundedRect(w * 0.2, h * 0.08, w * 0.6, h * 0.16, h * 0.08);
    p.fill(hex(0xffffff, 0.6));
}

// "NailPolish_Nail%d_2.png": the gloss over a nail, already leaning like the turned nail
// (the overlay itself is not turned): a thin rim and a white streak, clear elsewhere, so the
// polish shows through.
void drawNailGloss(Painter& p, const Picture& pic) {
    const Nail& n = nailOf(pic);
    cairo_translate(p.cr(), pic.width / 2.0, pic.height / 2.0);
    // The game turns by -10 degrees, counter-clockwise on the screen; here y points down.
    cairo_rotate(p.cr(), -kLean);
    nailPath(p, 0, 0, n.width - 2, n.height - 2);
    p.stroke(hex(0x8a3b52, 0.45), 2);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -n.width * 0.22, -n.height * 0.22);
    cairo_curve_to(p.cr(), -n.width * 0.25, 0, -n.width * 0.2, n.height * 0.15, -n.width * 0.12,
                   n.height * 0.25);
    p.stroke(hex(0xffffff, 0.7), std::max(2.0, n.width * 0.1));
    p.ellipse(n.width * 0.18, -n.height * 0.3, n.width * 0.07, n.width * 0.07);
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
