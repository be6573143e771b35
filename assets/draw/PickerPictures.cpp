// The band-aid picker: ten printed band-aids, the plate they lie on, its close button and the
// dark see-through backdrop that covers the scene while the picker is open.
//
// The band-aids are drawn upright: the picker turns them a quarter turn so that they lie
// across their cells, and a treatment scene puts the same picture on the cut. All ten share
// one size, so a new print swapped onto the cut's sprite keeps its shape.
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

constexpr double kLine = 4;

// One print per band-aid: the strip's colour, the print's colour and the kind of print.
enum class Print { Holes, Hearts, Stars, Stripes, Dots, Zigzag, Cross, Waves, Rainbow, Flowers };
struct BandAidPrint {
    std::uint32_t strip;
    std::uint32_t ink;
    Print print;
};
constexpr BandAidPrint kPrints[] = {
    {0xffc48a, 0xd98d4f, Print::Holes},   {0xff9ec4, 0xe8336e, Print::Hearts},
    {0x7cc8ff, 0xfff07a, Print::Stars},   {0x8fe388, 0x2f9e44, Print::Stripes},
    {0xffe066, 0xff7b2e, Print::Dots},    {0xc7a4ff, 0xffffff, Print::Zigzag},
    {0xffffff, 0xe8333a, Print::Cross},   {0x5fd3c6, 0x1c7c9c, Print::Waves},
    {0xfff4e0, 0xff5c5c, Print::Rainbow}, {0xffa94d, 0xffffff, Print::Flowers},
};

void heart(Painter& p, double cx, double cy, double r) {
    p.smoothClosed({{cx, cy + r},
                    {cx - r, cy},
                    {cx - r * 0.8, cy - r * 0.75},
                    {cx - r * 0.2, cy - r * 0.7},
                    {cx, cy - r * 0.35},
                    {cx + r * 0.2, cy - r * 0.7},
                    {cx + r * 0.8, cy - r * 0.75},
                    {cx + r, cy}});
}

void star(Painter& p, double cx, double cy, double r) {
    std::vector<Pt> pts;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double k = i % 2 ? 0.45 : 1.0;
        pts.push_back({cx + r * k * std::cos(a), cy + r * k * std::sin(a)});
    }
    p.polygon(pts);
}

// The print on one adhesive end, the band between y0 and y1 across the strip's width w.
void printEnd(Painter& p, const BandAidPrint& b, double w, double y0, double y1) {
    const double cx = w / 2, h = y1 - y0, cy = (y0 + y1) / 2;
    const Rgb ink = hex(b.ink);
    switch (b.print) {
    case Print::Holes:
        for (double x : {cx - w * 0.18, cx + w * 0.18})
            for (double y : {y0 + h * 0.3, y0 + h * 0.7}) {
                p.ellipse(x, y, 3, 3);
                p.fill(ink);
            }
        break;
    case Print::Hearts:
        heart(p, cx, cy, w * 0.2);
        p.fill(ink);
        break;
    case Print::Stars:
        star(p, cx, cy, w * 0.24);
        p.fillOutline(ink, 2);
        break;
    case Print::Stripes:
        for (int i = 0; i < 3; ++i) {
            const double y = y0 + h * (0.25 + 0.25 * i);
            cairo_move_to(p.cr(), w * 0.18, y + 5);
            cairo_line_to(p.cr(), w * 0.82, y - 5);
            p.stroke(ink, 5);
        }
        break;
    case Print::Dots:
        for (int i = 0; i < 5; ++i) {
            p.ellipse(cx + (i % 2 ? 1 : -1) * w * 0.16, y0 + h * (0.15 + 0.17 * i), 5, 5);
            p.fill(ink);
        }
        break;
    case Print::Zigzag:
        cairo_move_to(p.cr(), w * 0.2, y0 + h * 0.15);
        for (int i = 1; i <= 4; ++i)
            cairo_line_to(p.cr(), i % 2 ? w * 0.8 : w * 0.2, y0 + h * (0.15 + 0.175 * i));
        p.stroke(ink, 4);
        break;
    case Print::Cross:
        p.roundedRect(cx - 5, cy - w * 0.22, 10, w * 0.44, 2);
        p.fill(ink);
        p.roundedRect(cx - w * 0.22, cy - 5, w * 0.44, 10, 2);
        p.fill(ink);
        break;
    case Print::Waves:
        for (int i = 0; i < 2; ++i) {
            const double y = y0 + h * (0.35 + 0.3 * i);
            cairo_move_to(p.cr(), w * 0.15, y);
            cairo_curve_to(p.cr(), w * 0.35, y - 8, w * 0.45, y + 8, w * 0.5, y);
            cairo_curve_to(p.cr(), w * 0.6, y - 8, w * 0.7, y + 8, w * 0.85, y);
            p.stroke(ink, 4);
        }
        break;
    case Print::Rainbow: {
        const std::uint32_t bands[] = {0xff5c5c, 0xffb627, 0x4cd964, 0x3fb8ff};
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(p.cr());
            cairo_arc(p.cr(), cx, y1 - h * 0.15, w * (0.34 - 0.07 * i), M_PI, 2 * M_PI);
            p.stroke(hex(bands[i]), 4);
        }
        break;
    }
    case Print::Flowers:
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            p.ellipse(cx + w * 0.12 * std::cos(a), cy + w * 0.12 * std::sin(a), w * 0.09, w * 0.09);
            p.fill(ink);
        }
        p.ellipse(cx, cy, w * 0.07, w * 0.07);
        p.fill(hex(0xffd43b));
        break;
    }
}

// "Bandages%d_Thumb.png": an upright strip with round ends, a soft pad in the middle and the
// band-aid's print on both ends.
void drawBandAid(Painter& p, const Picture& pic) {
    const int n = pic.number(0);
    const BandAidPrint& b = kPrints[(n >= 1 && n <= 10) ? n - 1 : 0];
    const double w = pic.width, h = pic.height;
    const double m = kLine / 2 + 1;
    p.roundedRect(m, m, w - 2 * m, h - 2 * m, (w - 2 * m) / 2);
    p.fillOutline(hex(b.strip), kLine);
    const double padTop = h * 0.36, padBottom = h * 0.64;
    p.roundedRect(w * 0.16, padTop, w * 0.68, padBottom - padTop, 8);
    p.fillOutline(hex(0xfff6ea), 3);
    for (int i = 0; i < 3; ++i) {
        p.ellipse(w / 2, padTop + (padBottom - padTop) * (0.25 + 0.25 * i), 2.5, 2.5);
        p.fill(hex(0xe6cfb5));
    }
    printEnd(p, b, w, h * 0.08, padTop - 4);
    printEnd(p, b, w, padBottom + 4, h * 0.92);
    p.shine(w * 0.3, h * 0.14, w * 0.08, h * 0.05, 0.5);
}

// "Bandages_Plate.png": a soft rounded tray with a rim, its top edge a little darker where
// the close button sits.
void drawPlate(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.roundedRect(8, 12, w - 16, h - 16, 48);
    p.fill(hex(kOutline, 0.3));
    p.roundedRect(6, 6, w - 12, h - 16, 48);
    p.fillVertical(hex(0xfff1d6), hex(0xffd9a8), 6, h - 10, true);
    p.stroke(hex(kOutline), 6);
    p.roundedRect(30, 30, w - 60, h - 64, 32);
    p.fillOutline(hex(0xfffaf0), 4);
    for (double x : {w * 0.2, w * 0.5, w * 0.8}) {
        p.ellipse(x, 18, 6, 6);
        p.fill(hex(0xffb0c8));
    }
    p.shine(w * 0.25, h * 0.06, w * 0.14, h * 0.012, 0.6);
}

// "Bandages_Close.png": a red disc with a white cross.
void drawClose(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, cx = w / 2, cy = h / 2;
    const double r = std::min(w, h) / 2 - 5;
    p.ellipse(cx, cy + 3, r, r);
    p.fill(hex(kOutline, 0.35));
    p.ellipse(cx, cy, r, r);
    p.fillVertical(hex(0xff7b7b), hex(0xe8333a), cy - r, cy + r, true);
    p.stroke(hex(kOutline), 5);
    const double k = r * 0.42;
    cairo_move_to(p.cr(), cx - k, cy - k);
    cairo_line_to(p.cr(), cx + k, cy + k);
    cairo_move_to(p.cr(), cx + k, cy - k);
    cairo_line_to(p.cr(), cx - k, cy + k);
    p.stroke(hex(0xffffff), r * 0.28);
    p.shine(cx - r * 0.35, cy - r * 0.5, r * 0.3, r * 0.14, 0.45);
}

// "Black_Tranceprent_Bg.png": an even dark veil; the scene stays visible underneath.
void drawVeil(Painter& p, const Picture& pic) {
    cairo_rectangle(p.cr(), 0, 0, pic.width, pic.height);
    p.fill(hex(0x000000, 0.55));
}

} // namespace

static void registerPickerPictures(PictureRegistry& r) {
    r.add("Bandages%d_Thumb.png", drawBandAid);
    r.add("Bandages_Plate.png", drawPlate);
    r.add("Bandages_Close.png", drawClose);
    r.add("Black_Tranceprent_Bg.png", drawVeil);
}

static const PictureGroup kGroup(registerPickerPictures);

} // namespace mendora::art
