// The plaster cast designer's pictures: the board that covers the window and its backdrop,
// the six colour bottles, the eraser, knife and tick buttons and the round brush stamp. The
// plasters' pictures are drawn with the limbs they cover (Phase2Board.cpp, Phase3Board.cpp),
// the knife's frames are the first scene's scissors.
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

// The bottles' paint, bottle 1 to 6 (the colours they paint with).
constexpr std::uint32_t kBottlePaint[6] = {0x75aa47, 0x72abd8, 0xa0508c,
                                           0xd7900f, 0x6a44a7, 0xf1e93b};

void drawBoard(Painter& p, const Picture& pic) {
    p.roundedRect(0, 0, pic.width, pic.height, 0);
    p.fillVertical(hex(0xcfe9f7), hex(0x9fd0ea), 0, pic.height);
    // A wooden frame round the drawing area.
    p.roundedRect(8, 8, pic.width - 16, pic.height - 16, 18);
    p.stroke(hex(0xc98d5a), 10);
    p.roundedRect(8, 8, pic.width - 16, pic.height - 16, 18);
    p.stroke(hex(kOutline), 2);
}

void drawBackdrop(Painter& p, const Picture& pic) {
    p.roundedRect(0, 0, pic.width, pic.height, 0);
    p.fillVertical(hex(0xfff1d9), hex(0xffd9c2), 0, pic.height);
    for (int i = 0; i < 9; ++i) {
        p.ellipse(20 + 37 * i, 30 + 52 * (i % 4), 9, 9);
        p.fill(hex(0xffffff, 0.5));
    }
}

void drawBottle(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    const Rgb paint = hex(kBottlePaint[(pic.number(0) + 5) % 6]);
    p.roundedRect(w * 0.38, h * 0.04, w * 0.24, h * 0.2, 5);
    p.fillOutline(hex(0x8a8f99), 3);
    p.roundedRect(w * 0.16, h * 0.22, w * 0.68, h * 0.72, 18);
    p.fillOutline(paint, 3);
    p.shine(w * 0.34, h * 0.42, w * 0.08, h * 0.16);
}

void drawEraser(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    cairo_save(p.cr());
    cairo_translate(p.cr(), w / 2, h / 2);
    cairo_rotate(p.cr(), -0.6);
    p.roundedRect(-w * 0.36, -h * 0.18, w * 0.72, h * 0.36, 8);
    p.fillOutline(hex(0xff8fb1), 3);
    p.roundedRect(w * 0.08, -h * 0.18, w * 0.28, h * 0.36, 8);
    p.fillOutline(hex(0x7fc8ff), 3);
    cairo_restore(p.cr());
}

void drawKnifeButton(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.ellipse(w / 2, h / 2, w * 0.46, h * 0.46);
    p.fill(hex(0xffffff, 0.6));
    p.polygon(
        {{w * 0.22, h * 0.78}, {w * 0.74, h * 0.2}, {w * 0.8, h * 0.3}, {w * 0.36, h * 0.82}});
    p.fillOutline(hex(0xdfe7ee), 3);
    p.roundedRect(w * 0.14, h * 0.7, w * 0.2, h * 0.16, 5);
    p.fillOutline(hex(0xff6fa6), 3);
}

void drawTick(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.ellipse(w / 2, h / 2, w * 0.44, h * 0.44);
    p.fillOutline(hex(0x5cc85a), 3);
    cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    p.smoothOpen({{w * 0.28, h * 0.52}, {w * 0.44, h * 0.68}, {w * 0.72, h * 0.34}});
    p.stroke(hex(0xffffff), w * 0.1);
}

// White and round, fully opaque in its middle so overlapping stamps paint the bottle's
// colour exactly, fading at its rim.
void drawBrush(Painter& p, const Picture& pic) {
    const double c = pic.width / 2.0;
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c * 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(p.cr(), g);
    cairo_arc(p.cr(), c, c, c * 0.9, 0, 2 * M_PI);
    cairo_fill(p.cr());
    cairo_pattern_destroy(g);
}

} // namespace

static void registerDesignerPictures(PictureRegistry& r) {
    r.add("BG_Plaster_Board_Iphone.png", drawBoard);
    r.add("Plaster_BackGround.png", drawBackdrop);
    r.add("Color%d_Bottle.png", drawBottle);
    r.add("BTN_Plaster_Eraser.png", drawEraser);
    r.add("BTN_Plaster_Knife.png", drawKnifeButton);
    r.add("BTN_Plaster_Right.png", drawTick);
    r.add("Design_Brush.png", drawBrush);
}

static const PictureGroup kGroup(registerDesignerPictures);

} // namespace mendora::art
