// Clip-art set 1 of the studio, "Category1_Clip_Art_1.png" to "_10.png", 120 x 120: star,
// heart, flower, sun, moon, cloud, rainbow, butterfly, balloon and crown, in the game's flat
// style with the one outline. They are strip items and stickers at once.
#include "PictureRegistry.hpp"
#include "StudioShapes.hpp"

#include <cmath>

namespace mendora::art {

namespace {

using namespace studio;

constexpr double kLine = 4;

// Eyes and mouth scale with r, the size of the shape they sit on, but the mouth's line stays 3
// wide whatever r is.
void face(Painter& p, double cx, double cy, double r) {
    for (double dx : {-0.35, 0.35}) {
        p.ellipse(cx + dx * r, cy - 0.1 * r, 0.09 * r, 0.12 * r);
        p.fill(hex(kOutline));
    }
    // cairo_arc draws a line from any current point to the start of the arc, so the path is
    // emptied first. With y pointing down, 0.2 pi to 0.8 pi runs through the bottom of the circle
    // and gives a smile.
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), cx, cy + 0.1 * r, 0.3 * r, 0.2 * M_PI, 0.8 * M_PI);
    p.stroke(hex(kOutline), 3);
}

// The centre sits 4 below the middle because a star reaches less far down than up. With c = 60 the
// top point is at 64 - 52 = 12 and the lower points are near 64 + 42 = 106, which leaves similar
// margins.
void star(Painter& p, double c) {
    starPath(p, c, c + 4, 52);
    p.fillOutline(hex(0xffd93f), kLine);
    p.shine(c - 12, c - 14, 9, 5);
    face(p, c, c + 8, 26);
}

void heart(Painter& p, double c) {
    heartPath(p, c, c + 4, 40);
    p.fillOutline(hex(0xff4f8b), kLine);
    p.shine(c - 22, c - 14, 10, 6);
}

// The stem goes first so that the petals hide its upper end. The petals' inner edges lie 26 - 17 =
// 9 from the flower's centre, so the disc of radius 16 has to come last to close the gap in the
// middle.
void flower(Painter& p, double c) {
    cairo_move_to(p.cr(), c, c + 20);
    cairo_curve_to(p.cr(), c - 6, c + 36, c + 6, c + 46, c, c + 56);
    p.stroke(hex(0x3aa35a), 6);
    petalsPath(p, c, c - 8, 26, 17, 6);
    p.fillOutline(hex(0xff8ad1), kLine);
    p.ellipse(c, c - 8, 16, 16);
    p.fillOutline(hex(0xffd23f), kLine);
}

// Ten rays, 36 degrees apart, each a triangle with its base on the circle of radius 36 and its tip
// at 56. The disc has the same radius and is painted afterwards, which covers the inner ends of
// the rays.
void sun(Painter& p, double c) {
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5, a1 = a - 0.18, a2 = a + 0.18;
        p.polygon({{c + 36 * std::cos(a1), c + 36 * std::sin(a1)},
                   {c + 56 * std::cos(a), c + 56 * std::sin(a)},
                   {c + 36 * std::cos(a2), c + 36 * std::sin(a2)}});
        p.fillOutline(hex(0xffb627), 3);
    }
    p.ellipse(c, c, 36, 36);
    p.fillOutline(hex(0xffd93f), kLine);
    face(p, c, c, 36);
}

// The crescent is moved 6 to the left to leave room for the small star beside its open side.
void moon(Painter& p, double c) {
    crescentPath(p, c - 6, c, 48);
    p.fillOutline(hex(0xfff0a0), kLine);
    starPath(p, c + 36, c - 30, 10);
    p.fillOutline(hex(0xffd93f), 2.5);
}

void cloud(Painter& p, double c) {
    p.smoothClosed({{c - 50, c + 20},
                    {c - 46, c - 6},
                    {c - 22, c - 14},
                    {c - 8, c - 38},
                    {c + 20, c - 34},
                    {c + 32, c - 12},
                    {c + 52, c - 2},
                    {c + 50, c + 22}});
    p.fillOutline(hex(0xffffff), kLine);
    face(p, c, c + 2, 30);
}

void rainbow(Painter& p, double c) {
    const std::uint32_t bands[] = {0xff3b3b, 0xff9f1c, 0xffe14d, 0x4cd964, 0x3fb8ff, 0x9b6bff};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(p.cr());
        cairo_arc(p.cr(), c, c + 28, 52 - i * 7, M_PI, 2 * M_PI);
        // The radii shrink by 7 from 52 to 17 while the line is 7.5 wide, so neighbouring bands
        // overlap by 0.5 and no background shows between them.
        p.stroke(hex(bands[i]), 7.5);
    }
    // The two puffs come after the bands because they cover the feet of the arch.
    for (double x : {c - 40, c + 40}) {
        p.smoothClosed(
            {{x - 20, c + 36}, {x - 14, c + 18}, {x, c + 14}, {x + 14, c + 18}, {x + 20, c + 36}});
        p.fillOutline(hex(0xffffff), 3);
    }
}

// A side of -1 or 1 mirrors every x offset about c. The upper wings stop 2 short of the middle,
// and the body, 6 wide on each side, is painted over them to hide the join.
void butterfly(Painter& p, double c) {
    for (double side : {-1.0, 1.0}) {
        p.ellipse(c + side * 26, c - 16, 24, 26);
        p.fillOutline(hex(0x9b6bff), kLine);
        p.ellipse(c + side * 22, c + 22, 17, 18);
        p.fillOutline(hex(0xff8ad1), kLine);
        p.ellipse(c + side * 28, c - 18, 8, 8);
        p.fill(hex(0xffffff, 0.8));
    }
    p.roundedRect(c - 6, c - 34, 12, 68, 6);
    p.fillOutline(hex(0x6b4a3a), 3);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(p.cr(), c, c - 32);
        cairo_line_to(p.cr(), c + side * 14, c - 50);
        p.stroke(hex(kOutline), 3);
    }
}

void balloon(Painter& p, double c) {
    // The string starts at c + 26, just inside the balloon's lower edge at c + 28, so the balloon
    // painted next covers its end.
    cairo_move_to(p.cr(), c, c + 26);
    cairo_curve_to(p.cr(), c - 10, c + 38, c + 10, c + 46, c - 2, c + 58);
    p.stroke(hex(kOutline), 2.5);
    p.ellipse(c, c - 12, 34, 40);
    p.fillOutline(hex(0xff5a4f), kLine);
    p.polygon({{c - 6, c + 30}, {c + 6, c + 30}, {c, c + 24}});
    p.fillOutline(hex(0xff5a4f), 3);
    p.shine(c - 14, c - 30, 8, 12);
}

void crown(Painter& p, double c) {
    p.polygon({{c - 46, c + 30},
               {c - 50, c - 26},
               {c - 24, c - 2},
               {c, c - 40},
               {c + 24, c - 2},
               {c + 50, c - 26},
               {c + 46, c + 30}});
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    p.fillOutline(hex(0xffc93f), kLine);
    for (double x : {c - 26, c, c + 26}) {
        p.ellipse(x, c + 14, 7, 7);
        // The exact comparison works because the middle entry of the list is c itself, with no
        // arithmetic done on it. Only that jewel is blue.
        p.fillOutline(hex(x == c ? 0x3fb8ff : 0xff4f8b), 2.5);
    }
}

// The order of the table is the numbering of the files: number 4 calls kArt[3], the sun, with c =
// 60 for a picture 120 wide. Moving an entry changes which picture a name gives.
void drawClipArt(Painter& p, const Picture& pic) {
    static constexpr CentredFn kArt[] = {star,  heart,   flower,    sun,     moon,
                                         cloud, rainbow, butterfly, balloon, crown};
    drawNumbered(kArt, p, pic);
}

} // namespace

static void registerStudioClipArt1(PictureRegistry& r) {
    r.add("Category1_Clip_Art_%d.png", drawClipArt);
}

// Nothing else here refers to the register function; this object's constructor receives it, so the
// object must stay although no code reads it.
static const PictureGroup kGroup(registerStudioClipArt1);

} // namespace mendora::art
