// Clip-art set 2 of the studio, "Category2_Clip_Art_1.png" to "_10.png", 120 x 120: cat, bear,
// fish, ladybug, cupcake, ice cream, strawberry, apple, sweet and bow.
#include "PictureRegistry.hpp"
#include "StudioShapes.hpp"

#include <cmath>

namespace mendora::art {

namespace {

using namespace studio;

// The unnamed namespace keeps this kLine, and the drawClipArt below, apart from those of the same
// name in set 1.
constexpr double kLine = 4;

// gap is the distance from cx to each eye, so the eyes are 2 * gap apart. The white glint is up
// and to the left in both eyes, not mirrored, as if lit from one side: for r = 6 it is 1.8 left,
// 2.4 up and 2.1 in radius.
void eyes(Painter& p, double cx, double cy, double gap, double r) {
    for (double dx : {-gap, gap}) {
        p.ellipse(cx + dx, cy, r, r * 1.25);
        p.fill(hex(kOutline));
        p.ellipse(cx + dx - r * 0.3, cy - r * 0.4, r * 0.35, r * 0.35);
        p.fill(hex(0xffffff));
    }
}

// Only the lower part of the circle is drawn, so (cx, cy) is the centre of that circle and the
// mouth itself hangs up to r below it.
void smile(Painter& p, double cx, double cy, double r) {
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), cx, cy, r, 0.2 * M_PI, 0.8 * M_PI);
    p.stroke(hex(kOutline), 3);
}

void cat(Painter& p, double c) {
    // Ears before head, so that the head covers their lower edges.
    for (double side : {-1.0, 1.0}) {
        p.polygon({{c + side * 44, c - 10}, {c + side * 40, c - 52}, {c + side * 12, c - 34}});
        // Cairo reads the line join when it strokes, not while the path is built, so setting it
        // after the polygon is early enough. It stays set for later strokes and keeps the ear tips
        // from ending in sharp spikes.
        cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
        p.fillOutline(hex(0xffa64d), kLine);
    }
    p.ellipse(c, c + 4, 46, 40);
    p.fillOutline(hex(0xffa64d), kLine);
    eyes(p, c, c - 4, 17, 6);
    p.polygon({{c - 5, c + 10}, {c + 5, c + 10}, {c, c + 16}});
    p.fill(hex(0xff6fa6));
    smile(p, c, c + 12, 9);
    for (double side : {-1.0, 1.0})
        for (double dy : {-4.0, 6.0}) {
            // The inner end takes only 0.3 of dy, so the two whiskers on a side fan out: they
            // start at c + 14.8 and c + 17.8, 3 apart, and end at c + 8 and c + 18, 10 apart.
            cairo_move_to(p.cr(), c + side * 20, c + 16 + dy * 0.3);
            cairo_line_to(p.cr(), c + side * 48, c + 12 + dy);
            p.stroke(hex(kOutline), 2);
        }
}

// Painted from back to front: ears, head, muzzle, then the nose and mouth, which would vanish
// under the muzzle if they came before it.
void bear(Painter& p, double c) {
    for (double side : {-1.0, 1.0}) {
        p.ellipse(c + side * 34, c - 32, 15, 15);
        p.fillOutline(hex(0xb8733a), kLine);
    }
    p.ellipse(c, c + 4, 44, 42);
    p.fillOutline(hex(0xb8733a), kLine);
    p.ellipse(c, c + 20, 18, 14);
    p.fillOutline(hex(0xf3c98b), 3);
    p.ellipse(c, c + 14, 7, 5);
    p.fill(hex(kOutline));
    smile(p, c, c + 16, 8);
    eyes(p, c, c - 6, 16, 5);
}

// The fish faces left. Its tail is painted first so that the body covers the tail's point.
void fish(Painter& p, double c) {
    p.polygon({{c + 30, c}, {c + 56, c - 26}, {c + 56, c + 26}});
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    p.fillOutline(hex(0x3fb8ff), kLine);
    p.ellipse(c - 6, c, 42, 30);
    p.fillOutline(hex(0x5fd0ff), kLine);
    for (double x : {c - 2, c + 14}) {
        cairo_new_path(p.cr());
        // The angles run either side of 0, which is to the right, so each scale line bulges
        // towards the tail.
        cairo_arc(p.cr(), x, c, 14, -0.4 * M_PI, 0.4 * M_PI);
        p.stroke(hex(0x2f8fd0), 3);
    }
    // A gap of 0 puts both eyes of the pair in the same spot, which gives the single eye of a side
    // view.
    eyes(p, c - 28, c - 6, 0, 6);
}

void ladybug(Painter& p, double c) {
    p.ellipse(c, c - 34, 18, 14);
    p.fillOutline(hex(0x3a2a2a), kLine);
    p.ellipse(c, c + 6, 44, 42);
    p.fillOutline(hex(0xff3b3b), kLine);
    // The line runs from the top of the body's ellipse, 6 - 42 = -36, to its bottom, 6 + 42 = 48.
    // Change it together with the ellipse.
    cairo_move_to(p.cr(), c, c - 36);
    cairo_line_to(p.cr(), c, c + 48);
    p.stroke(hex(kOutline), kLine);
    // Offsets from c, in mirrored pairs, so the spots stay even on both sides of the line.
    const double spots[][2] = {{-20, -8}, {20, -8}, {-24, 20}, {24, 20}, {-8, 34}, {8, 34}};
    for (const auto& s : spots) {
        p.ellipse(c + s[0], c + s[1], 7, 7);
        p.fill(hex(0x3a2a2a));
    }
}

void cupcake(Painter& p, double c) {
    p.polygon({{c - 36, c + 4}, {c + 36, c + 4}, {c + 26, c + 52}, {c - 26, c + 52}});
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    p.fillOutline(hex(0x57c7ff), kLine);
    // The icing reaches down to c + 6, past the cup's top edge at c + 4, and so must follow the
    // cup to hide that edge.
    p.smoothClosed({{c - 42, c + 6},
                    {c - 38, c - 22},
                    {c - 10, c - 30},
                    {c, c - 50},
                    {c + 10, c - 30},
                    {c + 38, c - 22},
                    {c + 42, c + 6}});
    p.fillOutline(hex(0xffb3d9), kLine);
    p.ellipse(c, c - 46, 9, 9);
    p.fillOutline(hex(0xff3b3b), 3);
    const std::uint32_t sprinkles[] = {0xffe14d, 0x4cd964, 0x9b6bff, 0x3fb8ff};
    for (int i = 0; i < 8; ++i) {
        // The sprinkles step 8 to the right and cycle through three heights, while the colours
        // cycle through four, so no pair of height and colour repeats among the eight. For i = 5,
        // x is c + 12, y is c and the colour is the second.
        const double x = c - 28 + i * 8, y = c - 14 + (i % 3) * 7;
        p.roundedRect(x, y, 6, 3, 1.5);
        p.fill(hex(sprinkles[i % 4]));
    }
}

void iceCream(Painter& p, double c) {
    p.polygon({{c - 28, c}, {c + 28, c}, {c, c + 58}});
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    p.fillOutline(hex(0xf3c98b), kLine);
    // Each scoop overlaps those before it, so the order decides which looks nearest: left, right,
    // then the top one in front.
    p.ellipse(c - 14, c - 12, 22, 20);
    p.fillOutline(hex(0xffb3d9), kLine);
    p.ellipse(c + 14, c - 12, 22, 20);
    p.fillOutline(hex(0xb3ffd1), kLine);
    p.ellipse(c, c - 34, 22, 20);
    p.fillOutline(hex(0xfff3b0), kLine);
}

void strawberry(Painter& p, double c) {
    p.smoothClosed({{c - 42, c - 20},
                    {c, c - 30},
                    {c + 42, c - 20},
                    {c + 30, c + 24},
                    {c, c + 54},
                    {c - 30, c + 24}});
    p.fillOutline(hex(0xff3b4f), kLine);
    for (int i = 0; i < 9; ++i) {
        // Integer division gives the row and the remainder the column of a 3 by 3 grid; the middle
        // row is shifted by 8 to stagger the seeds. For i = 4 both are 1, so x = c - 24 + 24 + 8 =
        // c + 8 and y = c - 10 + 18 = c + 8.
        const double x = c - 24 + (i % 3) * 24 + (i / 3 % 2) * 8, y = c - 10 + (i / 3) * 18;
        p.ellipse(x, y, 2.5, 4);
        p.fill(hex(0xfff3b0));
    }
    petalsPath(p, c, c - 30, 14, 10, 5);
    p.fillOutline(hex(0x4cd964), 3);
}

void apple(Painter& p, double c) {
    // The points at c - 28 and c + 38 lie nearer the middle than their neighbours and form the
    // dips at the top and bottom. The stalk starts in the upper dip, so move them together.
    p.smoothClosed({{c, c - 28},
                    {c + 30, c - 38},
                    {c + 48, c - 4},
                    {c + 30, c + 44},
                    {c, c + 38},
                    {c - 30, c + 44},
                    {c - 48, c - 4},
                    {c - 30, c - 38}});
    p.fillOutline(hex(0x4cd964), kLine);
    cairo_move_to(p.cr(), c, c - 28);
    cairo_line_to(p.cr(), c + 4, c - 50);
    p.stroke(hex(0x8a5a3a), 5);
    p.ellipse(c + 18, c - 46, 12, 6);
    p.fillOutline(hex(0x3aa35a), 3);
    p.shine(c - 22, c - 14, 8, 12);
}

void sweet(Painter& p, double c) {
    for (double side : {-1.0, 1.0}) {
        p.polygon({{c + side * 28, c}, {c + side * 56, c - 22}, {c + side * 56, c + 22}});
        cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
        p.fillOutline(hex(0xffe14d), kLine);
    }
    p.ellipse(c, c, 32, 32);
    p.fillOutline(hex(0xff6fa6), kLine);
    cairo_new_path(p.cr());
    // Two turns in short straight steps, with the radius growing from 3 to 28 so the spiral stays
    // inside the disc of 32. The first cairo_line_to acts as a move because the path was just
    // emptied; otherwise a stray line would lead into the spiral.
    for (double k = 0; k < 4 * M_PI; k += 0.1) {
        const double r = 3 + k * 2;
        cairo_line_to(p.cr(), c + r * std::cos(k), c + r * std::sin(k));
    }
    p.stroke(hex(0xffffff), 4);
}

void bow(Painter& p, double c) {
    for (double side : {-1.0, 1.0}) {
        p.smoothClosed({{c, c},
                        {c + side * 30, c - 34},
                        {c + side * 54, c - 20},
                        {c + side * 54, c + 20},
                        {c + side * 30, c + 34}});
        p.fillOutline(hex(0xff4f8b), kLine);
        p.polygon({{c + side * 6, c + 8}, {c + side * 26, c + 54}, {c + side * 10, c + 50}});
        p.fillOutline(hex(0xff4f8b), 3);
    }
    // The knot comes last because both loops start at the centre and the tails begin beside it; it
    // covers where they meet.
    p.roundedRect(c - 12, c - 14, 24, 28, 8);
    p.fillOutline(hex(0xff86b0), kLine);
}

void drawClipArt(Painter& p, const Picture& pic) {
    // As in set 1, position gives the number: 6 calls kArt[5], iceCream.
    static constexpr CentredFn kArt[] = {cat,      bear,       fish,  ladybug, cupcake,
                                         iceCream, strawberry, apple, sweet,   bow};
    drawNumbered(kArt, p, pic);
}

} // namespace

static void registerStudioClipArt2(PictureRegistry& r) {
    r.add("Category2_Clip_Art_%d.png", drawClipArt);
}

static const PictureGroup kGroup(registerStudioClipArt2);

} // namespace mendora::art
