// The first treatment scene's twelve tools, each drawn once in its own upright units and used
// twice: small on its tray button (with a soft light behind it) and large as the sprite that
// follows the finger. The held pictures turn and place the tool so that its working end lies
// where the scene's hit boxes and particles expect it (the tweezers' tip at the lower left,
// the shower's head and the spray's nozzle at the upper right, the syringe's needle at the
// top), and the syringe comes apart into barrel, plunger and needle for the injection.
#include "ToolDrawing.hpp"

#include <cmath>

namespace mendora::art {

namespace {

constexpr double kLine = 5;

// --- the tools, upright --------------------------------------------------------------------

// Tweezers: the joined head at the top, the two tines down to the tips.
void tweezers(Painter& p, bool backTine, bool frontTine) {
    const double top = -100, tip = 100;
    for (double side : {-1.0, 1.0}) {
        if ((side < 0 && !backTine) || (side > 0 && !frontTine)) continue;
        p.polygon({{side * 6, top + 10},
                   {side * 34, 10},
                   {side * 8, tip},
                   {side * 2, tip - 2},
                   {side * 22, 10},
                   {-side * 2, top + 20}});
        outlined(p, hex(0xc9d6e2));
        p.roundedRect(side * 26 - 6, -40, 12, 40, 6);
        outlined(p, hex(0x4cd964));
    }
    if (backTine && frontTine) {
        p.roundedRect(-14, top - 4, 28, 30, 12);
        outlined(p, hex(0x4cd964));
    }
}

void showerHead(Painter& p) {
    p.smoothOpen({{0, 110}, {-6, 40}, {0, -10}});
    p.stroke(hex(kOutline), 36);
    p.smoothOpen({{0, 110}, {-6, 40}, {0, -10}});
    p.stroke(hex(0x9adfff), 26);
    p.ellipse(0, -55, 52, 48);
    outlined(p, hex(0x3fb8ff));
    p.ellipse(0, -55, 38, 34);
    outlined(p, hex(0xd6f1ff));
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7;
        p.ellipse(18 * std::cos(a), -55 + 16 * std::sin(a), 4.5, 4.5);
        p.fill(hex(0x3a8fc8));
    }
    p.ellipse(0, -55, 4.5, 4.5);
    p.fill(hex(0x3a8fc8));
    p.shine(-20, -80, 12, 6, 0.7);
}

// A hand vacuum: the nozzle tube up to its mouth, the round body and handle below.
void vacuum(Painter& p) {
    p.roundedRect(-14, -115, 28, 110, 10);
    outlined(p, hex(0xb0b8c4));
    p.roundedRect(-26, -122, 52, 22, 8);
    outlined(p, hex(0x6c7a89));
    p.smoothClosed({{-50, 0}, {0, -22}, {50, 0}, {56, 60}, {0, 88}, {-56, 60}});
    outlined(p, hex(0xff8a3d));
    p.ellipse(0, 36, 28, 24);
    outlined(p, hex(0xffd6b8));
    p.roundedRect(-12, 80, 24, 40, 10);
    outlined(p, hex(0x6c7a89));
    p.shine(-24, 8, 12, 7, 0.7);
}

void pumice(Painter& p) {
    p.smoothClosed(
        {{-80, -10}, {-50, -48}, {20, -55}, {78, -30}, {82, 25}, {30, 52}, {-45, 50}, {-82, 25}});
    p.fillVertical(hex(0xd9c9d4), hex(0xb39aac), -55, 55, true);
    p.stroke(hex(kOutline), line(p) * kLine / 4);
    for (int i = 0; i < 16; ++i) {
        const double x = -60 + std::fmod(i * 47.0, 120), y = -35 + std::fmod(i * 29.0, 70);
        p.ellipse(x, y, 4 + i % 3, 3 + i % 2);
        p.fill(hex(0x8c7487, 0.8));
    }
    p.shine(-30, -30, 18, 7, 0.5);
}

void iceCube(Painter& p) {
    cairo_save(p.cr());
    cairo_rotate(p.cr(), -0.12);
    p.roundedRect(-62, -62, 124, 124, 22);
    p.fillVertical(hex(0xe6fbff), hex(0x9fe3ff), -62, 62, true);
    p.stroke(hex(kOutline), line(p) * kLine / 4);
    p.roundedRect(-42, -44, 36, 16, 6);
    p.fill(hex(0xffffff, 0.9));
    p.roundedRect(-42, -20, 13, 32, 5);
    p.fill(hex(0xffffff, 0.8));
    p.ellipse(32, 34, 8, 8);
    p.fill(hex(0xffffff, 0.8));
    cairo_restore(p.cr());
}

// A spray bottle: the trigger head on top, its nozzle pointing right.
void sprayBottle(Painter& p) {
    p.roundedRect(-38, -30, 76, 150, 18);
    outlined(p, hex(0x7fe3c5));
    p.roundedRect(-30, 10, 60, 60, 10);
    outlined(p, hex(0xffffff));
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -16, 40);
    cairo_line_to(p.cr(), 16, 40);
    cairo_move_to(p.cr(), 0, 24);
    cairo_line_to(p.cr(), 0, 56);
    p.stroke(hex(0x3fb8ff), line(p) * 2);
    p.roundedRect(-16, -52, 32, 26, 6);
    outlined(p, hex(0xffffff));
    p.polygon({{-30, -112}, {40, -112}, {62, -96}, {40, -80}, {-30, -60}});
    outlined(p, hex(0xff6fa6));
    p.roundedRect(56, -104, 18, 14, 4);
    outlined(p, hex(0xffd23f));
    p.roundedRect(-6, -80, 16, 34, 6);
    outlined(p, hex(0xff6fa6));
    p.shine(-22, 0, 6, 30, 0.6);
}

// The germ killer: an aerosol can with a spout on top and a crossed-out germ on its label.
void germKillerCan(Painter& p) {
    p.roundedRect(-40, -70, 80, 160, 16);
    outlined(p, hex(0xffd23f));
    p.roundedRect(-40, -10, 80, 60, 4);
    outlined(p, hex(0xffffff));
    p.ellipse(0, 20, 18, 18);
    outlined(p, hex(0x7ed957));
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), -22, 42);
    cairo_line_to(p.cr(), 22, -2);
    p.stroke(hex(0xff4d5e), line(p) * 2);
    p.roundedRect(-28, -92, 56, 26, 8);
    outlined(p, hex(0x3fb8ff));
    p.roundedRect(-10, -110, 20, 20, 5);
    outlined(p, hex(0xff6fa6));
    p.shine(-26, -40, 6, 20, 0.6);
}

// A curved suture needle with its blue thread.
void sutureNeedle(Painter& p) {
    p.smoothOpen({{30, -60}, {60, -20}, {40, 50}, {-20, 80}, {-60, 60}});
    p.stroke(hex(0x2f6fd6), line(p) * 1.6);
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), 0, -30, 34, M_PI * 0.1, M_PI * 1.15);
    p.stroke(hex(kOutline), line(p) * 3.2);
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), 0, -30, 34, M_PI * 0.1, M_PI * 1.15);
    p.stroke(hex(0xdfe7ee), line(p) * 1.8);
    p.ellipse(32, -20, 5, 5);
    p.fill(hex(kOutline));
}

void cottonBall(Painter& p, Rgb fill, Rgb shade) {
    const Pt puffs[] = {{-30, 10}, {0, -14}, {30, 8}, {-12, 24}, {16, 26}};
    for (Pt c : puffs) {
        p.ellipse(c.x, c.y, 32, 28);
        p.fillOutline(fill, line(p) * 0.9);
    }
    for (Pt c : puffs) {
        p.ellipse(c.x, c.y, 26, 22);
        p.fill(fill);
    }
    p.smoothOpen({{-36, 30}, {0, 44}, {36, 30}});
    p.stroke(shade, line(p));
}

void bandAid(Painter& p) {
    p.roundedRect(-95, -32, 190, 64, 32);
    outlined(p, hex(0xffc48a));
    p.roundedRect(-30, -26, 60, 52, 10);
    outlined(p, hex(0xfff0dc));
    for (double x : {-72, -58, 58, 72})
        for (double y : {-10, 10}) {
            p.ellipse(x, y, 3.5, 3.5);
            p.fill(hex(0xd98d4f));
        }
    p.shine(-60, -18, 18, 5, 0.5);
}

// Scissors: blades up, the finger rings below, each half turned out by spread (radians) from
// the pivot.
void scissors(Painter& p, double spread) {
    for (double side : {-1.0, 1.0}) {
        cairo_save(p.cr());
        cairo_rotate(p.cr(), side * spread);
        p.polygon({{0, 10}, {-side * 4, -112}, {side * 14, -40}});
        outlined(p, hex(0xdfe7ee));
        p.roundedRect(-7, 0, 14, 46, 6);
        outlined(p, hex(0xff6fa6));
        p.ellipse(0, 70, 21, 19);
        p.stroke(hex(kOutline), line(p) * 3.6);
        p.ellipse(0, 70, 21, 19);
        p.stroke(hex(0xff6fa6), line(p) * 2);
        cairo_restore(p.cr());
    }
    p.ellipse(0, 4, 7, 7);
    outlined(p, hex(0xffd23f));
}

const Tool kTweezers{[](Painter& p) { tweezers(p, true, true); }, 40, 104};
const Tool kTweezersFront{[](Painter& p) { tweezers(p, false, true); }, 40, 104};
// Gripping: the tines pressed together.
const Tool kTweezersShut{[](Painter& p) {
                             cairo_save(p.cr());
                             cairo_scale(p.cr(), 0.5, 1);
                             tweezers(p, true, true);
                             cairo_restore(p.cr());
                         },
                         40, 104};
const Tool kShower{showerHead, 56, 112};
const Tool kVacuum{vacuum, 58, 124};
const Tool kSyringe{[](Painter& p) { syringe(p, hex(0xff6f91)); }, 38, 152};
const Tool kPumice{pumice, 84, 58};
const Tool kIce{iceCube, 70, 70};
const Tool kSpray{sprayBottle, 76, 122};
const Tool kGermKiller{germKillerCan, 44, 112};
const Tool kNeedle{sutureNeedle, 66, 84};
const Tool kCotton{[](Painter& p) { cottonBall(p, hex(0xffffff), hex(0xd6e6f2)); }, 64, 56};
const Tool kCottonRed{[](Painter& p) { cottonBall(p, hex(0xe8324a), hex(0xa8122e)); }, 64, 56};
const Tool kBandAid{bandAid, 98, 36};
const Tool kScissors{[](Painter& p) { scissors(p, 0.22); }, 40, 116};
// The blades nearly shut: the second frame of the held scissors' snapping.
const Tool kScissorsShut{[](Painter& p) { scissors(p, 0.05); }, 40, 116};

// --- held tools ----------------------------------------------------------------------------

// Tweezers from the handle at the upper right to the tip at the lower left: the scene looks
// for thorns at the finger + (-130, -90).
void drawHeldTweezers(Painter& p, const Picture& pic, const Tool& tool) {
    const double hx = pic.width - 15, hy = 15, tx = 20, ty = pic.height - 15;
    const double len = std::hypot(hx - tx, hy - ty);
    const double degrees = std::atan2(-(tx - hx), ty - hy) * 180 / M_PI;
    place(p, tool, (hx + tx) / 2, (hy + ty) / 2, len / 208, degrees);
}

// The held shower: the finger holds the handle near the top (the scene anchors the picture
// 90 % up), the head at the upper right where the water leaves it, and the hose hanging down
// from the handle's end.
void drawHeldShower(Painter& p, const Picture& pic) {
    const double w = pic.width / 260.0, h = pic.height / 320.0;
    const auto at = [w, h](double x, double y) { return Pt{x * w, y * h}; };
    p.smoothOpen({at(62, 48), at(30, 120), at(70, 200), at(40, 260), at(96, 312)});
    p.stroke(hex(kOutline), 26 * w);
    p.smoothOpen({at(62, 48), at(30, 120), at(70, 200), at(40, 260), at(96, 312)});
    p.stroke(hex(0x9adfff), 17 * w);
    p.polygon({at(52, 36), at(186, 14), at(192, 50), at(64, 66)});
    p.fillOutline(hex(0x3fb8ff), 5);
    p.shine(120 * w, 30 * h, 40 * w, 5 * h, 0.6);
    cairo_save(p.cr());
    cairo_translate(p.cr(), 212 * w, 44 * h);
    cairo_rotate(p.cr(), -0.5);
    p.ellipse(0, 0, 42 * w, 36 * h);
    p.fillOutline(hex(0x3fb8ff), 5);
    p.ellipse(4 * w, 0, 31 * w, 27 * h);
    p.fillOutline(hex(0xd6f1ff), 4);
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7;
        p.ellipse((4 + 16 * std::cos(a)) * w, 14 * std::sin(a) * h, 3.5 * w, 3.5 * w);
        p.fill(hex(0x3a8fc8));
    }
    cairo_restore(p.cr());
}

void drawHeldVacuum(Painter& p, const Picture& pic) {
    // The finger on the nozzle tube (the scene anchors the picture at 85 % right and up), the
    // mouth at the upper right corner, beyond the finger, the body hanging down to the left.
    place(p, kVacuum, pic.width * 0.6, pic.height * 0.4, pic.width / 272.0, 45);
}

void drawHeldSyringe(Painter& p, const Picture& pic) {
    place(p, kSyringe, pic.width / 2.0, pic.height / 2.0, fit(pic, kSyringe, 0.98));
}

void drawBarrel(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, cx = w / 2;
    // The needle end at the top (on the wound), the open end with its grip at the bottom.
    p.polygon({{cx - 10, 4}, {cx + 10, 4}, {cx + 18, 22}, {cx - 18, 22}});
    p.fillOutline(hex(0x3fb8ff), 3);
    p.roundedRect(cx - w * 0.32, 20, w * 0.64, h - 44, 10);
    p.fillOutline(hex(0xeaf6ff), 4);
    p.roundedRect(cx - w * 0.25, 30, w * 0.5, (h - 64) * 0.6, 8);
    p.fill(hex(0xff6f91));
    p.roundedRect(cx - w * 0.46, h - 26, w * 0.92, 14, 6);
    p.fillOutline(hex(0x3fb8ff), 4);
    p.shine(cx + w * 0.14, h * 0.35, w * 0.05, h * 0.15, 0.8);
}

void drawPlunger(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, cx = w / 2;
    // Pushed from its foot (anchored at the bottom) towards the wound.
    p.roundedRect(cx - w * 0.3, 4, w * 0.6, 22, 6);
    p.fillOutline(hex(0x4a4a58), 3);
    p.roundedRect(cx - 7, 24, 14, h - 50, 5);
    p.fillOutline(hex(0xd6e6f2), 3);
    p.roundedRect(cx - w * 0.44, h - 26, w * 0.88, 20, 8);
    p.fillOutline(hex(0x3fb8ff), 4);
}

void drawNeedleTip(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, cx = w / 2;
    p.polygon({{cx, 2}, {cx + 3, h * 0.2}, {cx + 3, h - 16}, {cx - 3, h - 16}, {cx - 3, h * 0.2}});
    p.fillOutline(hex(0xcfd8e0), 2);
    p.roundedRect(cx - w * 0.45, h - 18, w * 0.9, 16, 4);
    p.fillOutline(hex(0x3fb8ff), 2.5);
}

void drawHeldSpray(Painter& p, const Picture& pic) {
    // The nozzle near the top right, where the mist comes out.
    place(p, kSpray, pic.width * 0.45, pic.height * 0.54, fit(pic, kSpray, 0.96));
}

void drawHeldSprayPuff(Painter& p, const Picture& pic) {
    // The same bottle with a puff of mist leaving the nozzle to the upper right.
    drawHeldSpray(p, pic);
    const double w = pic.width, h = pic.height;
    for (int i = 0; i < 6; ++i) {
        const double d = 0.08 + i * 0.035;
        p.ellipse(w * (0.78 + d * 0.6), h * (0.12 + (i % 2) * 0.04), w * d * 0.5, w * d * 0.4);
        p.fill(hex(0xd6f1ff, 0.7));
    }
}

void drawHeldGermKiller(Painter& p, const Picture& pic) {
    // Tipped over to the right round the finger (the picture's middle): the spout points down
    // to the right, where the scene sends the spray (the finger + (85, -35) canvas units).
    place(p, kGermKiller, pic.width * 0.455, pic.height * 0.433, pic.width / 229.0, 116);
}

// The scissors lie along the picture's diagonal: the pivot where the scenes hold them (their
// anchors, about 65 % right and 63 % up), the finger rings down to the left and the blades
// up to the right, where the scenes look for threads, hairs and the plaster.
void drawHeldScissors(Painter& p, const Picture& pic, const Tool& tool) {
    place(p, tool, pic.width * 0.652, pic.height * 0.37, pic.width / 267.0, 45);
}

DrawFn held(const Tool& tool, double margin = 0.95) {
    return [&tool, margin](Painter& p, const Picture& pic) {
        place(p, tool, pic.width / 2.0, pic.height / 2.0, fit(pic, tool, margin));
    };
}

} // namespace

static void registerPhase1Tools(PictureRegistry& r) {
    r.add("BTN_Plucker.png", button(kTweezers));
    r.add("BTN_Shower.png", button(kShower));
    r.add("BTN_Vaccume.png", button(kVacuum));
    r.add("BTN_Injection.png", button(kSyringe));
    r.add("BTN_FootStone.png", button(kPumice));
    r.add("BTN_Ice.png", button(kIce));
    r.add("BTN_Spray.png", button(kSpray));
    r.add("BTN_GermKiller.png", button(kGermKiller));
    r.add("BTN_Needle.png", button(kNeedle));
    r.add("BTN_Cotton.png", button(kCotton));
    r.add("BTN_Bandaid.png", button(kBandAid, -30));
    r.add("BTN_Sisscer.png", button(kScissors));

    r.add("Move_Plucker1.png",
          [](Painter& p, const Picture& pic) { drawHeldTweezers(p, pic, kTweezers); });
    r.add("Move_Plucker2.png",
          [](Painter& p, const Picture& pic) { drawHeldTweezers(p, pic, kTweezersShut); });
    r.add("Move_Plucker3.png",
          [](Painter& p, const Picture& pic) { drawHeldTweezers(p, pic, kTweezersFront); });
    r.add("Move_Shower.png", drawHeldShower);
    r.add("Move_Vaccum.png", drawHeldVacuum);
    r.add("Move_Injection.png", drawHeldSyringe);
    r.add("Injection_Part1.png", drawBarrel);
    r.add("Injection_Part2.png", drawPlunger);
    r.add("Injection_Part3.png", drawNeedleTip);
    r.add("Move_FootStone.png", held(kPumice));
    r.add("Move_Ice.png", held(kIce));
    r.add("Move_Spray1.png", drawHeldSpray);
    r.add("Move_Spray2.png", drawHeldSprayPuff);
    r.add("Move_GermsKIller.png", drawHeldGermKiller);
    r.add("Move_Needle.png", held(kNeedle));
    r.add("Move_Cotton.png", held(kCotton));
    r.add("Move_Cotton_Red.png", held(kCottonRed));
    r.add("Move_Sisscer1.png",
          [](Painter& p, const Picture& pic) { drawHeldScissors(p, pic, kScissors); });
    r.add("Move_Sisscer2.png",
          [](Painter& p, const Picture& pic) { drawHeldScissors(p, pic, kScissorsShut); });
}

static const PictureGroup kGroup(registerPhase1Tools);

} // namespace mendora::art
