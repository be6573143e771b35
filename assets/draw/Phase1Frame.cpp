// The first treatment scene's frame: the treatment room, the heads-up menu and Next buttons,
// the tray's next arrow, the shelf, the tool plate and the dish, the band-aid clock, the hint
// pointer, and the hidden hit boxes.
#include "ButtonDisc.hpp"
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

constexpr double kLine = 5;

void drawRoom(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    // A calm mint wall with soft stripes, a chair rail, and a wooden floor behind the tray.
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillVertical(hex(0xd9f5ee), hex(0xbfeadf), 0, h * 0.72);
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(p.cr(), i * 68.0 + 20, 0, 28, h * 0.7);
        p.fill(hex(0xffffff, 0.28));
    }
    // Little plus signs on the wall, a clinic's wallpaper.
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 6; ++col) {
            const double x = 60 + col * 130 + (row % 2) * 65, y = 70 + row * 110;
            cairo_rectangle(p.cr(), x - 12, y - 4, 24, 8);
            cairo_rectangle(p.cr(), x - 4, y - 12, 8, 24);
            p.fill(hex(0x8fd8c5, 0.55));
        }
    }
    const double rail = h * 0.70;
    cairo_rectangle(p.cr(), -5, rail, w + 10, h * 0.045);
    p.fillOutline(hex(0xffffff), kLine);
    cairo_rectangle(p.cr(), -5, rail + h * 0.045, w + 10, h - rail);
    p.fillVertical(hex(0x9edbcf), hex(0x86cbbd), rail, h, true);
    p.stroke(hex(kOutline), kLine);
    const double floor = h * 0.82;
    cairo_rectangle(p.cr(), -5, floor, w + 10, h - floor + 5);
    p.fillOutline(hex(0xf2c07e), kLine);
    for (int i = 1; i < 4; ++i) {
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), 0, floor + i * (h - floor) / 4);
        cairo_line_to(p.cr(), w, floor + i * (h - floor) / 4);
        p.stroke(hex(0xd9964f), 4);
    }
}

void drawMenuButton(Painter& p, const Picture& pic) {
    buttonDisc(p, pic, 0xff6fa6);
    // Three bars: the way back to the choice of girls.
    for (double y : {-0.32, 0.0, 0.32}) {
        p.roundedRect(-0.45, y - 0.09, 0.9, 0.18, 0.09);
        p.fill(hex(0xffffff));
    }
}

void drawNextButton(Painter& p, const Picture& pic) {
    buttonDisc(p, pic, 0x3fcf5a);
    for (double dx : {-0.28, 0.22}) {
        p.polygon({{dx - 0.22, -0.42}, {dx + 0.3, 0}, {dx - 0.22, 0.42}});
        cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
        p.fill(hex(0xffffff));
    }
}

// The back arrow's exact mirror: the back arrow is drawn aside and copied in pixel for pixel
// with its columns reversed (drawing it through a mirrored transform would antialias its
// edges a little differently).
void drawNextArrow(Painter& p, const Picture& pic) {
    cairo_surface_t* back = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.width, pic.height);
    cairo_t* cr = cairo_create(back);
    {
        Painter aside(cr);
        drawBackButton(aside, pic);
    }
    cairo_destroy(cr);
    cairo_pattern_t* mirrored = cairo_pattern_create_for_surface(back);
    cairo_matrix_t m;
    cairo_matrix_init(&m, -1, 0, 0, 1, pic.width, 0);
    cairo_pattern_set_matrix(mirrored, &m);
    cairo_pattern_set_filter(mirrored, CAIRO_FILTER_NEAREST);
    cairo_set_source(p.cr(), mirrored);
    cairo_paint(p.cr());
    cairo_pattern_destroy(mirrored);
    cairo_surface_destroy(back);
}

void drawShelf(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    cairo_rectangle(p.cr(), -5, h * 0.12, w + 10, h * 0.3);
    p.fillOutline(hex(0xe7b173), kLine);
    cairo_rectangle(p.cr(), -5, h * 0.42, w + 10, h * 0.5);
    p.fillVertical(hex(0xc98a4e), hex(0xae7239), h * 0.42, h * 0.92, true);
    p.stroke(hex(kOutline), kLine);
    for (int i = 0; i < 6; ++i) {
        const double y = h * (0.52 + 0.07 * i);
        p.smoothOpen({{20.0 + 37 * i, y}, {w * 0.4, y + 3}, {w * 0.8, y - 2}, {w - 10, y + 1}});
        p.stroke(hex(0x96602d, 0.6), 2.5);
    }
}

void drawToolPlate(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.roundedRect(-20, 10, w + 40, h - 14, 40);
    p.fillVertical(hex(0xffffff), hex(0xcfe8f7), 10, h, true);
    p.stroke(hex(kOutline), kLine);
    p.roundedRect(8, 28, w - 16, h - 44, 30);
    p.fillVertical(hex(0xe6f4fc), hex(0xbcdcf0), 28, h - 16, true);
    p.stroke(hex(0x8fb9d6), 4);
    p.shine(w * 0.2, 22, w * 0.14, 5, 0.7);
}

void drawDish(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    // A kidney dish: a steel bowl with its rim, seen from the side.
    p.smoothClosed({{10, h * 0.3},
                    {w * 0.35, h * 0.22},
                    {w * 0.5, h * 0.34},
                    {w * 0.65, h * 0.22},
                    {w - 10, h * 0.3},
                    {w * 0.82, h * 0.85},
                    {w * 0.5, h - 8},
                    {w * 0.18, h * 0.85}});
    p.fillVertical(hex(0xeef4f8), hex(0xa9b9c6), 0, h, true);
    p.stroke(hex(kOutline), kLine);
    p.smoothOpen({{22, h * 0.36},
                  {w * 0.35, h * 0.3},
                  {w * 0.5, h * 0.4},
                  {w * 0.65, h * 0.3},
                  {w - 22, h * 0.36}});
    p.stroke(hex(0x7f93a3), 4);
    p.shine(w * 0.3, h * 0.55, w * 0.12, h * 0.06, 0.7);
}

// The clock's dial sits low in the picture: its bells and handle take the top.
constexpr double kDialCentreFromTop = 245;
constexpr double kDialRadius = 112;

void drawClock(Painter& p, const Picture& pic) {
    const double w = pic.width, cx = w / 2, cy = kDialCentreFromTop, r = kDialRadius;
    for (double side : {-1.0, 1.0}) {
        p.ellipse(cx + side * 88, cy - r - 10, 46, 38);
        p.fillOutline(hex(0xffd23f), kLine);
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), cx + side * 70, cy + r - 8);
        cairo_line_to(p.cr(), cx + side * 100, pic.height - 8);
        p.stroke(hex(kOutline), 12);
    }
    p.roundedRect(cx - 14, cy - r - 44, 28, 30, 10);
    p.fillOutline(hex(0xff6f91), kLine);
    p.ellipse(cx, cy, r + 14, r + 14);
    p.fillOutline(hex(0xff6f91), kLine);
    p.ellipse(cx, cy, r, r);
    p.fillOutline(hex(0xffffff), 4);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const double inner = i % 3 == 0 ? r * 0.74 : r * 0.84;
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), cx + inner * std::sin(a), cy - inner * std::cos(a));
        cairo_line_to(p.cr(), cx + r * 0.92 * std::sin(a), cy - r * 0.92 * std::cos(a));
        p.stroke(hex(kOutline), i % 3 == 0 ? 7 : 4);
    }
    p.ellipse(cx, cy, 12, 12);
    p.fill(hex(kOutline));
    p.shine(cx - r * 0.45, cy - r * 0.55, r * 0.25, r * 0.12, 0.6);
}

void drawClockHand(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    // Turns about a point 13 % above its foot (where the scene anchors it).
    const double pivot = h * 0.87;
    p.polygon({{w / 2, 4},
               {w - 3, h * 0.22},
               {w * 0.62, h * 0.22},
               {w * 0.62, h - 4},
               {w * 0.38, h - 4},
               {w * 0.38, h * 0.22},
               {3, h * 0.22}});
    p.fillOutline(hex(0xff4d5e), 3);
    p.ellipse(w / 2, pivot, w * 0.4, w * 0.4);
    p.fillOutline(hex(0xffd23f), 3);
}

void drawPointer(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    // A white glove pointing left with its index finger: it waits beside the next target.
    p.roundedRect(w * 0.08, h * 0.34, w * 0.6, h * 0.22, h * 0.11);
    p.fillOutline(hex(0xffffff), 4);
    p.ellipse(w * 0.7, h * 0.55, w * 0.26, h * 0.34);
    p.fillOutline(hex(0xffffff), 4);
    for (int i = 0; i < 3; ++i) {
        p.roundedRect(w * 0.44, h * (0.56 + 0.1 * i), w * 0.26, h * 0.12, h * 0.06);
        p.fillOutline(hex(0xffffff), 3);
    }
    p.roundedRect(w * 0.86, h * 0.3, w * 0.12, h * 0.52, 8);
    p.fillOutline(hex(0x3fb8ff), 4);
}

// Hit boxes are never shown: a pale square whose size is the only thing that matters.
void drawHitBox(Painter& p, const Picture& pic) {
    cairo_rectangle(p.cr(), 2, 2, pic.width - 4, pic.height - 4);
    p.fillKeep(hex(0xff00ff, 0.2));
    p.stroke(hex(0xff00ff, 0.6), 3);
}

} // namespace

static void registerPhase1Frame(PictureRegistry& r) {
    r.add("Background_Ipad.png", drawRoom);
    r.add("BTN_Menu.png", drawMenuButton);
    r.add("BTN_Next.png", drawNextButton);
    r.add("Level_Screen_Right.png", drawNextArrow);
    r.add("Shelf.png", drawShelf);
    r.add("Tool_Plate.png", drawToolPlate);
    r.add("Plate.png", drawDish);
    r.add("Clock.png", drawClock);
    r.add("Clock_Fork.png", drawClockHand);
    r.add("Indicartor.png", drawPointer);
    for (const char* box : {"Icon.png", "Icon-Small.png", "Spray_Intersect.png",
                            "DryerIntersect.png", "InjectionTouch.png"})
        r.add(box, drawHitBox);
}

static const PictureGroup kGroup(registerPhase1Frame);

} // namespace mendora::art
