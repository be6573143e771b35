// The nail salon's tattoos: twelve designs, each as a sticker for the hand ("NailTatoo_Big%d",
// drawn on clear ground) and as a thumbnail on a tile for the tattoo chooser
// ("NailTatoo_thumb%d"), and the tattoo tool, a sheet of stickers.
#include "PictureRegistry.hpp"
#include "StudioShapes.hpp"

#include <cmath>

namespace mendora::art {

namespace {

using studio::heartPath;
using studio::petalsPath;
using studio::starPath;

// Each design is drawn about (c, c) within radius r.
using Design = void (*)(Painter& p, double c, double r);

// Outline width follows the design's size, with a floor that takes over below a radius of about
// 42: r = 100 gives 6, r = 20 gives 2.5 instead of 1.2.
double line(double r) {
    return std::max(2.5, r * 0.06);
}

void heart(Painter& p, double c, double r) {
    heartPath(p, c, c + r * 0.05, r * 0.62);
    p.fillOutline(hex(0xff4f8b), line(r));
    p.shine(c - r * 0.3, c - r * 0.25, r * 0.14, r * 0.08, 0.7);
}

void star(Painter& p, double c, double r) {
    starPath(p, c, c + r * 0.05, r * 0.95);
    p.fillOutline(hex(0xffd43b), line(r));
    starPath(p, c, c + r * 0.05, r * 0.4);
    p.fill(hex(0xffffff, 0.5));
}

// Each pass draws one side's wings, mirrored by the sign of side. The upper wings just touch at
// the centre line (0.42 - 0.42), while the lower ones stop 0.06 r short of it. The body is 0.08 r
// wide on each side and goes on last, so it covers both the seam and the gap.
void butterfly(Painter& p, double c, double r) {
    for (double side : {-1.0, 1.0}) {
        p.ellipse(c + side * r * 0.42, c - r * 0.25, r * 0.42, r * 0.36);
        p.fillOutline(hex(0x9b5de5), line(r));
        p.ellipse(c + side * r * 0.36, c + r * 0.35, r * 0.3, r * 0.26);
        p.fillOutline(hex(0xf15bb5), line(r));
        p.ellipse(c + side * r * 0.42, c - r * 0.25, r * 0.14, r * 0.12);
        p.fill(hex(0xfee440));
    }
    p.roundedRect(c - r * 0.08, c - r * 0.55, r * 0.16, r * 1.1, r * 0.08);
    p.fillOutline(hex(0x4a2c22), line(r) * 0.6);
}

void flower(Painter& p, double c, double r) {
    petalsPath(p, c, c, r * 0.5, r * 0.36, 6);
    p.fillOutline(hex(0xff8fab), line(r));
    p.ellipse(c, c, r * 0.32, r * 0.32);
    p.fillOutline(hex(0xffd43b), line(r));
}

void rainbow(Painter& p, double c, double r) {
    const std::uint32_t bands[] = {0xff5c5c, 0xffb627, 0xfff07a, 0x4cd964, 0x3fb8ff, 0x9b5de5};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(p.cr());
        // Radii step down by 0.1 r, from 0.95 r to 0.45 r, and the stroke is 0.11 r wide, so
        // neighbouring bands overlap slightly and no ground shows between them. With y pointing
        // down, the angles from pi to 2 pi trace the upper half.
        cairo_arc(p.cr(), c, c + r * 0.35, r * (0.95 - 0.1 * i), M_PI, 2 * M_PI);
        p.stroke(hex(bands[i]), r * 0.11);
    }
    // The clouds sit at 0.7 r, midway between the outermost and innermost bands, and are painted
    // after them to cover the rainbow's feet.
    for (double side : {-1.0, 1.0}) {
        petalsPath(p, c + side * r * 0.7, c + r * 0.42, r * 0.12, r * 0.14, 5);
        p.fill(hex(0xffffff));
    }
}

void moon(Painter& p, double c, double r) {
    studio::crescentPath(p, c - r * 0.1, c, r * 0.8);
    p.fillOutline(hex(0xfff07a), line(r));
    starPath(p, c + r * 0.55, c - r * 0.45, r * 0.28);
    p.fillOutline(hex(0xffffff), line(r) * 0.6);
}

void smiley(Painter& p, double c, double r) {
    p.ellipse(c, c, r * 0.85, r * 0.85);
    p.fillOutline(hex(0xffd43b), line(r));
    for (double side : {-1.0, 1.0}) {
        p.ellipse(c + side * r * 0.3, c - r * 0.2, r * 0.1, r * 0.15);
        p.fill(hex(kOutline));
    }
    cairo_new_path(p.cr());
    // With y pointing down, 27 to 153 degrees is the lower part of the circle, which makes the
    // smile.
    cairo_arc(p.cr(), c, c + r * 0.05, r * 0.45, M_PI * 0.15, M_PI * 0.85);
    p.stroke(hex(kOutline), line(r));
}

void cherries(Painter& p, double c, double r) {
    // Both stalks are one path with two starts, meeting at (c + 0.2 r, c - 0.8 r). They are
    // stroked before the fruit, whose tops hide the stalks' lower ends.
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), c - r * 0.4, c + r * 0.2);
    cairo_curve_to(p.cr(), c - r * 0.3, c - r * 0.3, c, c - r * 0.6, c + r * 0.2, c - r * 0.8);
    cairo_move_to(p.cr(), c + r * 0.4, c + r * 0.3);
    cairo_curve_to(p.cr(), c + r * 0.35, c - r * 0.2, c + r * 0.25, c - r * 0.6, c + r * 0.2,
                   c - r * 0.8);
    p.stroke(hex(0x2f9e44), line(r) * 1.3);
    for (Pt b : {Pt{c - r * 0.4, c + r * 0.4}, Pt{c + r * 0.4, c + r * 0.5}}) {
        p.ellipse(b.x, b.y, r * 0.34, r * 0.34);
        p.fillOutline(hex(0xe8333a), line(r));
        p.shine(b.x - r * 0.12, b.y - r * 0.12, r * 0.08, r * 0.06, 0.7);
    }
}

void crown(Painter& p, double c, double r) {
    p.polygon({{c - r * 0.85, c + r * 0.5},
               {c - r * 0.85, c - r * 0.45},
               {c - r * 0.42, c},
               {c, c - r * 0.7},
               {c + r * 0.42, c},
               {c + r * 0.85, c - r * 0.45},
               {c + r * 0.85, c + r * 0.5}});
    // Cairo reads the join when it strokes, so it can be set after the path is built.
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    p.fillOutline(hex(0xffc93c), line(r));
    for (double x : {-0.45, 0.0, 0.45}) {
        p.ellipse(c + x * r, c + r * 0.22, r * 0.1, r * 0.1);
        p.fill(hex(x == 0.0 ? 0xe8333a : 0x3fb8ff));
    }
}

void lightning(Painter& p, double c, double r) {
    p.polygon({{c + r * 0.15, c - r * 0.9},
               {c - r * 0.55, c + r * 0.12},
               {c - r * 0.05, c + r * 0.12},
               {c - r * 0.25, c + r * 0.9},
               {c + r * 0.55, c - r * 0.18},
               {c + r * 0.05, c - r * 0.18}});
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    p.fillOutline(hex(0xfff07a), line(r));
}

void note(Painter& p, double c, double r) {
    p.polygon({{c - r * 0.25, c - r * 0.45},
               {c + r * 0.65, c - r * 0.75},
               {c + r * 0.65, c - r * 0.5},
               {c - r * 0.25, c - r * 0.2}});
    p.fillOutline(hex(0x3fb8ff), line(r));
    // Each stem's top ends inside the slanted bar drawn above, and its foot lies behind the head
    // drawn after it, so the pieces join up.
    for (Pt h : {Pt{c - r * 0.45, c + r * 0.55}, Pt{c + r * 0.45, c + r * 0.3}}) {
        p.roundedRect(h.x + r * 0.12, h.y - r * 0.95, r * 0.12, r * 0.95, r * 0.04);
        p.fillOutline(hex(0x3fb8ff), line(r) * 0.7);
        p.ellipse(h.x, h.y, r * 0.26, r * 0.2);
        p.fillOutline(hex(0x3fb8ff), line(r));
    }
}

void paw(Painter& p, double c, double r) {
    p.ellipse(c, c + r * 0.3, r * 0.45, r * 0.38);
    p.fillOutline(hex(0xa0522d), line(r));
    for (int i = 0; i < 4; ++i) {
        // The toes fan over the pad at 207, 248, 290 and 331 degrees; the sines are negative,
        // which is upwards here.
        const double a = M_PI * (1.15 + 0.23 * i);
        p.ellipse(c + r * 0.7 * std::cos(a), c + r * 0.05 + r * 0.7 * std::sin(a), r * 0.17,
                  r * 0.21);
        p.fillOutline(hex(0xa0522d), line(r));
    }
}

// The order is the numbering in the picture names: number 1 is the heart, 12 the paw. A design
// added here also needs the limit in designOf raised.
constexpr Design kDesigns[] = {heart,  star,     butterfly, flower,    rainbow, moon,
                               smiley, cherries, crown,     lightning, note,    paw};

// Numbers outside 1 to 12 fall back to the heart, so the index stays within the table.
Design designOf(const Picture& pic) {
    const int n = pic.number(0);
    return kDesigns[(n >= 1 && n <= 12) ? n - 1 : 0];
}

// "NailTatoo_Big%d.png": the sticker, the design on clear ground with a white margin so it
// reads as a sticker on any polish.
void drawSticker(Painter& p, const Picture& pic) {
    // c is the centre on both axes as well as the largest radius that fits, so the sticker is
    // centred only in a square picture. At 200 x 200 the disc's radius is 97 and the design's 86.
    const double c = std::min(pic.width, pic.height) / 2.0;
    p.ellipse(c, c, c - 3, c - 3);
    p.fill(hex(0xffffff, 0.35));
    designOf(pic)(p, c, c * 0.86);
}

// "NailTatoo_thumb%d.png": the design on a rounded tile of the chooser.
void drawThumb(Painter& p, const Picture& pic) {
    // Only the width is used, for the tile's height too, so the picture is taken to be square.
    const double w = pic.width, c = w / 2;
    p.roundedRect(4, 4, w - 8, w - 8, w * 0.18);
    p.fillVertical(hex(0xffffff), hex(0xffe3f1), 4, w - 4, true);
    p.stroke(hex(kOutline), 4);
    designOf(pic)(p, c, c * 0.72);
}

// "btn_Tatto.png": a sheet of stickers, slightly turned, with three designs on it.
void drawTattooTool(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    // The origin moves to the centre first, so the sheet turns about its own middle, by about 4.6
    // degrees to the left.
    cairo_translate(p.cr(), w / 2, h / 2);
    cairo_rotate(p.cr(), -0.08);
    p.roundedRect(-w * 0.44 + 4, -h * 0.42 + 6, w * 0.88, h * 0.84, 16);
    p.fill(hex(kOutline, 0.3));
    p.roundedRect(-w * 0.44, -h * 0.42, w * 0.88, h * 0.84, 16);
    p.fillOutline(hex(0xfffaf0), 5);
    const double r = h * 0.2;
    const Design onSheet[] = {heart, star, flower};
    for (int i = 0; i < 3; ++i) {
        cairo_save(p.cr());
        // A design uses one value for both x and y, so it is drawn about 0 and the origin is moved
        // instead. The save and restore keep these shifts from adding up: -0.24 w, 0, 0.24 w.
        cairo_translate(p.cr(), w * 0.24 * (i - 1), 0);
        onSheet[i](p, 0, r);
        cairo_restore(p.cr());
    }
}

} // namespace

static void registerSalonTattoos(PictureRegistry& r) {
    r.add("NailTatoo_Big%d.png", drawSticker);
    r.add("NailTatoo_thumb%d.png", drawThumb);
    r.add("btn_Tatto.png", drawTattooTool);
}

static const PictureGroup kGroup(registerSalonTattoos);

} // namespace mendora::art
