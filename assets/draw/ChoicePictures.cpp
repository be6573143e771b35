// The character choice: its playroom background and the two girls as full figures, eleven
// frames each. Frame 1 stands still; frames 2 to 11 lift the right arm and wave, with a small
// bounce, and are played up and down as her idle animation.
#include "GirlPalette.hpp"
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

// Paints back to front in picture pixels with y pointing down, so the order of the drawing calls
// decides what hides what. For a girl's picture, the numbers in its name choose the palette and,
// through poseFor, the angles and bounce that drawGirl applies to the right arm, the head and the
// whole figure. Nothing is carried from one frame to the next, so frames can be drawn in any
// order. Most body coordinates are fixed pixels around the centre line; the feet follow the
// picture's height.
constexpr double kLine = 5;

void drawLevelBackground(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, floor = h * 0.83;
    cairo_rectangle(p.cr(), 0, 0, w, floor);
    p.fillVertical(hex(0xffe9f3), hex(0xfff6e0), 0, floor);
    // Wallpaper of little hearts and dots.
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 7; ++col) {
            const double x = 50 + col * 112 + (row % 2) * 56, y = 200 + row * 76;
            // Keeps dots off the floor line. At a height of 1024 the limit is about 820 and the
            // lowest row sits at 808, so none is dropped; a shorter picture loses its lower rows.
            if (y > floor - 30) continue;
            p.ellipse(x, y, 7, 7);
            p.fill(hex(0xffc9de));
        }
    }
    // Bunting across the top.
    p.smoothOpen({{-10, 60}, {w * 0.25, 110}, {w * 0.5, 90}, {w * 0.75, 112}, {w + 10, 60}});
    p.stroke(hex(kOutline), 5);
    const std::uint32_t flags[] = {0xff5a6e, 0xffd23f, 0x4cd964, 0x3fb8ff, 0xa678f0};
    for (int i = 0; i < 9; ++i) {
        const double t = (i + 0.5) / 9.0, x = t * w;
        // Approximates the string's sag separately from the curve above: the middle flag (t = 0.5)
        // hangs from y = 100 where the string passes 90. Moving the string means adjusting this
        // formula too.
        const double y = 60 + 50 * std::sin(t * M_PI * 2) * 0.2 + 40 * std::sin(t * M_PI);
        p.polygon({{x - 30, y}, {x + 30, y}, {x, y + 62}});
        p.fillOutline(hex(flags[i % 5]), 4);
    }
    // Floor boards and the two round rugs the girls stand on.
    cairo_rectangle(p.cr(), -5, floor, w + 10, h - floor + 5);
    // The rectangle overshoots the picture by 5 pixels left, right and below, so only its top
    // outline shows.
    p.fillOutline(hex(0xf2b872), 5);
    for (int i = 1; i < 4; ++i) {
        cairo_new_path(p.cr());
        cairo_move_to(p.cr(), 0, floor + i * (h - floor) / 4);
        cairo_line_to(p.cr(), w, floor + i * (h - floor) / 4);
        p.stroke(hex(0xd9964f), 4);
    }
    const double rugY = h - 112;
    // These are the x positions at which the choice scene in ContactSheet.cpp places the two
    // girls; rugs and girls have to move together.
    for (double x : {210.0, 570.0}) {
        p.ellipse(x, rugY, 170, 44);
        p.fillOutline(hex(x < 400 ? 0xff9fc6 : 0x9adfff), kLine);
        p.ellipse(x, rugY, 128, 30);
        p.stroke(hex(0xffffff, 0.8), 6);
    }
}

struct Pose {
    double armAngle; // the waving arm, degrees from hanging down (0) towards straight up (180)
    double wave;     // the hand's extra wiggle, degrees
    double bounce;   // pixels up
    double tilt;     // head tilt, degrees
};

Pose poseFor(int frame) {
    if (frame <= 1) return {10, 0, 0, 0};
    const double t = (frame - 2) / 9.0; // 0 at frame 2 .. 1 at frame 11
    // Lifting ends at t = 1 / 1.8, which is frame 7; later frames hold the arm at 145 degrees.
    // Smoothing eases both ends: frame 4 has t = 0.22, lift = 0.4, up = 0.35 and so an arm angle
    // of 64.
    const double lift = std::min(1.0, t * 1.8);
    const double up = lift * lift * (3 - 2 * lift);
    // Wiggle, bounce and tilt are all zero at frames 2 and 11, the two turning points when the
    // frames play up and down. Multiplying the wiggle by up keeps the hand still while the arm
    // hangs.
    return {20 + 125 * up, 28 * std::sin(t * 3 * M_PI) * up, 10 * std::sin(t * M_PI),
            4 * std::sin(t * 2 * M_PI)};
}

// Draws the arm hanging down from the shoulder (sx, sy) and lets the rotation place it. At 145
// degrees the wrist, 120 pixels along, ends about 69 pixels outwards and 98 above the shoulder.
void arm(Painter& p, const GirlPalette& g, double sx, double sy, double angleDeg, bool right,
         double wave) {
    cairo_save(p.cr());
    cairo_translate(p.cr(), sx, sy);
    // Positive angles lift the arm outwards (away from the body).
    const double a = (right ? -1 : 1) * angleDeg * M_PI / 180.0;
    cairo_rotate(p.cr(), a);
    p.roundedRect(-17, 0, 34, 120, 17);
    p.fillOutline(g.skin, kLine);
    p.roundedRect(-21, -6, 42, 50, 18);
    p.fillOutline(g.dressLight, kLine);
    // Moving the origin to the wrist makes the wiggle turn the hand alone, on top of the arm's own
    // angle.
    cairo_translate(p.cr(), 0, 120);
    cairo_rotate(p.cr(), (right ? -1 : 1) * wave * M_PI / 180.0);
    p.ellipse(0, 6, 24, 26);
    p.fillOutline(g.skin, kLine);
    cairo_restore(p.cr());
}

void eye(Painter& p, const GirlPalette& g, double x, double y) {
    p.ellipse(x, y, 22, 26);
    p.fillOutline(hex(0xffffff), 4);
    // The offset is not mirrored between the eyes, so both look the same way.
    p.ellipse(x + 2, y + 3, 15, 19);
    p.fill(g.iris);
    p.ellipse(x + 2, y + 4, 8, 10);
    p.fill(hex(0x24140f));
    p.shine(x - 4, y - 6, 6, 7, 0.95);
    cairo_new_path(p.cr());
    // With y pointing down, angles from 1.1 to 1.9 pi run over the top of the eye, giving the
    // upper lash line.
    cairo_arc(p.cr(), x, y + 2, 26, M_PI * 1.1, M_PI * 1.9);
    p.stroke(hex(kOutline), 6);
}

void drawGirl(Painter& p, const Picture& pic) {
    const int girl = pic.girl();
    const GirlPalette& g = girlPalette(girl);
    const Pose pose = poseFor(pic.number(1));
    const double cx = pic.width / 2.0;
    const double ground = pic.height - 14;
    // Lifts everything drawn below, shoes included, and stays in force to the end of the function.
    cairo_translate(p.cr(), 0, -pose.bounce);
    const double headY = 215, hipY = 600;

    // Long hair behind the body (girl 1).
    if (girl == 1) {
        p.smoothClosed({{cx - 120, 170},
                        {cx - 150, 300},
                        {cx - 140, 440},
                        {cx - 90, 470},
                        {cx, 430},
                        {cx + 90, 470},
                        {cx + 140, 440},
                        {cx + 150, 300},
                        {cx + 120, 170},
                        {cx, 90}});
        p.fillOutline(g.hair, kLine);
    }
    // Legs and shoes.
    for (double side : {-1.0, 1.0}) {
        // The leg starts at y = 570, behind the dress drawn later, and ends at ground - 40, 2
        // pixels below the shoe's top edge, so no gap shows at either end.
        p.roundedRect(cx + side * 42 - 20, hipY - 30, 40, ground - hipY - 10, 18);
        p.fillOutline(g.skin, kLine);
        p.roundedRect(cx + side * 48 - 36, ground - 42, 72, 42, 20);
        p.fillOutline(g.shoes, kLine);
        p.shine(cx + side * 48 - 12, ground - 30, 12, 5, 0.5);
    }
    // Arms: the left one hangs, the right one waves.
    arm(p, g, cx - 66, 345, 12, false, 0);
    // Drawn before the dress and head, which cover the shoulder and any part of the raised hand
    // that reaches behind them.
    arm(p, g, cx + 66, 345, pose.armAngle, true, pose.wave);
    // Dress with collar and buttons.
    auto dress = [&] {
        p.smoothClosed({{cx - 62, 335},
                        {cx, 350},
                        {cx + 62, 335},
                        {cx + 82, 400},
                        {cx + 130, 610},
                        {cx, 628},
                        {cx - 130, 610},
                        {cx - 82, 400}});
    };
    dress();
    p.fillKeep(g.dress);
    p.save();
    cairo_clip(p.cr());
    if (girl == 1) {
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 7; ++col) {
                p.ellipse(cx - 150 + col * 50 + (row % 2) * 25, 360 + row * 40, 7, 7);
                p.fill(g.dressLight);
            }
        }
    } else {
        for (int i = 0; i < 2; ++i) {
            cairo_rectangle(p.cr(), 0, 560 + i * 28, pic.width, 12);
            p.fill(g.dressLight);
        }
    }
    // The clip must go before the rim is stroked, or the outer half of the line would be cut off.
    p.restore();
    dress();
    p.stroke(hex(kOutline), kLine);
    for (double side : {-1.0, 1.0}) {
        p.ellipse(cx + side * 26, 348, 30, 16);
        p.fillOutline(g.dressTrim, 4);
    }
    // Neck, ears and head, tilted a little with the pose.
    p.roundedRect(cx - 22, 300, 44, 50, 12);
    p.fillOutline(g.skin, kLine);
    cairo_save(p.cr());
    // Turns the head about a point near the chin, then shifts back so the code below keeps its
    // untilted coordinates. At nearly 4 degrees the crown, 208 pixels above the pivot, moves about
    // 14 pixels sideways. Neck, body and the long back hair stay outside this rotation.
    cairo_translate(p.cr(), cx, headY + 100);
    cairo_rotate(p.cr(), pose.tilt * M_PI / 180.0);
    cairo_translate(p.cr(), -cx, -(headY + 100));
    if (girl == 2) {
        for (double side : {-1.0, 1.0}) {
            // Painted before the ears and head, so only the outer part of each round of hair
            // shows.
            p.ellipse(cx + side * 122, headY - 70, 52, 50);
            p.fillOutline(g.hair, kLine);
        }
    }
    for (double side : {-1.0, 1.0}) {
        p.ellipse(cx + side * 112, headY + 10, 20, 28);
        p.fillOutline(g.skin, kLine);
    }
    p.ellipse(cx, headY, 115, 108);
    p.fillOutline(g.skin, kLine);
    // Fringe and crown.
    if (girl == 1) {
        // Seven points run over the crown from left to right; the other six come back along the
        // fringe, their uneven heights making its wavy edge.
        p.smoothClosed({{cx - 122, headY + 20},
                        {cx - 118, headY - 70},
                        {cx - 60, headY - 112},
                        {cx, headY - 118},
                        {cx + 60, headY - 112},
                        {cx + 118, headY - 70},
                        {cx + 122, headY + 20},
                        {cx + 100, headY - 30},
                        {cx + 60, headY - 52},
                        {cx + 20, headY - 40},
                        {cx - 20, headY - 56},
                        {cx - 60, headY - 42},
                        {cx - 100, headY - 30}});
        p.fillOutline(g.hair, kLine);
        p.smoothOpen({{cx - 108, headY - 50}, {cx, headY - 100}, {cx + 108, headY - 50}});
        p.stroke(hex(kOutline), 20);
        // Must repeat the curve above exactly: 12 pixels of colour over 20 of outline leave a 4
        // pixel rim on each side.
        p.smoothOpen({{cx - 108, headY - 50}, {cx, headY - 100}, {cx + 108, headY - 50}});
        p.stroke(g.dress, 12);
    } else {
        p.smoothClosed({{cx - 118, headY - 10},
                        {cx - 105, headY - 80},
                        {cx - 50, headY - 115},
                        {cx, headY - 120},
                        {cx + 50, headY - 115},
                        {cx + 105, headY - 80},
                        {cx + 118, headY - 10},
                        {cx + 92, headY - 48},
                        {cx + 50, headY - 50},
                        {cx + 15, headY - 42},
                        {cx - 20, headY - 52},
                        {cx - 55, headY - 44},
                        {cx - 95, headY - 46}});
        p.fillOutline(g.hair, kLine);
        for (double side : {-1.0, 1.0}) {
            p.ellipse(cx + side * 92, headY - 80, 10, 14);
            p.fillOutline(g.dressTrim, 4);
        }
    }
    // Face: eyes, brows, cheeks and an open smile.
    for (double side : {-1.0, 1.0}) {
        eye(p, g, cx + side * 44, headY + 18);
        p.smoothOpen({{cx + side * 62, headY - 28},
                      {cx + side * 44, headY - 34},
                      {cx + side * 26, headY - 28}});
        p.stroke(g.hairShade, 8);
        p.ellipse(cx + side * 70, headY + 58, 20, 12);
        p.fill(g.blush);
    }
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 28, headY + 60);
    // The upper lip dips only to headY + 63 while the lower one reaches headY + 84, since each
    // curve goes three quarters of the way to its control points.
    cairo_curve_to(cr, cx - 10, headY + 64, cx + 10, headY + 64, cx + 28, headY + 60);
    cairo_curve_to(cr, cx + 22, headY + 92, cx - 22, headY + 92, cx - 28, headY + 60);
    cairo_close_path(cr);
    p.fillOutline(hex(0x9b2f43), 5);
    p.ellipse(cx, headY + 80, 11, 6);
    p.fill(hex(0xff7f8f));
    p.ellipse(cx, headY + 44, 7, 5);
    p.fill(g.skinShade);
    // Ends the head's tilt.
    cairo_restore(p.cr());
}

} // namespace

static void registerChoicePictures(PictureRegistry& r) {
    r.add("level_bg.png", drawLevelBackground);
    // One function serves all frames of both girls: char_1_3.png is girl 1, frame 3.
    r.add("char_%d_%d.png", drawGirl);
}

static const PictureGroup kGroup(registerChoicePictures);

} // namespace mendora::art
