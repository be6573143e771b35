// The nail salon's polish: the ten polish brushes (the chooser's bottles and the brush the
// child paints with), the stamp the brush leaves, the hidden probe, and the polish tool.
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

constexpr double kLine = 4;

// The polish colours, in the order of the salon's polishes (tag 1001 first): the same as the
// colours the game stamps with, so a brush shows the paint it leaves.
constexpr std::uint32_t kPolish[] = {0xc07533, 0xc13e27, 0xc92c61, 0x2a2ac6, 0x2776c1,
                                     0x4fc033, 0xc5c827, 0xc82739, 0x7527c1, 0xc64be0};

// "NailPolish_polishBrush%d.png": a polish brush held at its cap, top right, its bristles
// dipped in the polish, down to the left. The game paints at 38 units left of and 50 below
// the brush's centre, so the tip is drawn there: (w/2 - 38, h/2 + 50).
void drawBrush(Painter& p, const Picture& pic) {
    const int n = pic.number(0);
    const Rgb polish = hex(kPolish[(n >= 1 && n <= 10) ? n - 1 : 0]);
    const double w = pic.width, h = pic.height;
    const Pt tip{w / 2 - 38, h / 2 + 50};
    const Pt cap{w - 16, 14};
    const double angle = std::atan2(tip.y - cap.y, tip.x - cap.x);
    const double len = std::hypot(tip.x - cap.x, tip.y - cap.y);
    cairo_save(p.cr());
    cairo_translate(p.cr(), cap.x, cap.y);
    cairo_rotate(p.cr(), angle);
    // Along x from the cap (0) to the tip (len).
    p.roundedRect(-10, -15, len * 0.42, 30, 12);
    p.fillOutline(mix(polish, hex(0x000000), 0.15), kLine);
    p.roundedRect(len * 0.4 - 4, -9, 16, 18, 3);
    p.fillOutline(hex(0xe0c27a), 3);
    p.roundedRect(len * 0.48, -4, len * 0.2, 8, 3);
    p.fillOutline(hex(0xd9e2ea), 2);
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), len * 0.66, -11);
    cairo_curve_to(p.cr(), len * 0.86, -12, len * 0.97, -5, len, 0);
    cairo_curve_to(p.cr(), len * 0.97, 5, len * 0.86, 12, len * 0.66, 11);
    cairo_close_path(p.cr());
    p.fillOutline(polish, 3);
    p.shine(len * 0.75, -5, len * 0.07, 2.5, 0.7);
    p.shine(len * 0.1, -7, len * 0.1, 3, 0.5);
    cairo_restore(p.cr());
}

// "NailPolish_Brush2.png": the dab a brush stamp leaves, white so that the game's tint gives
// it the polish's colour; solid in the middle with a soft rim.
void drawStamp(Painter& p, const Picture& pic) {
    const double cx = pic.width / 2.0, cy = pic.height / 2.0, r = std::min(cx, cy) - 1;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(p.cr(), g);
    p.ellipse(cx, cy, r, r);
    cairo_fill(p.cr());
    cairo_pattern_destroy(g);
}

// "NailPolish_Brush.png": the probe's box (never shown; only its position counts).
void drawProbe(Painter& p, const Picture& pic) {
    cairo_rectangle(p.cr(), 0, 0, pic.width, pic.height);
    p.fill(hex(0xff00ff, 0.3));
}

// "btn_Nailpolish.png": a polish bottle standing on the tool plate, its tall cap up.
void drawPolishTool(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, cx = w / 2;
    p.roundedRect(cx - w * 0.2, 8, w * 0.4, h * 0.42, 12);
    p.fillOutline(hex(0x3a3a48), kLine);
    p.shine(cx - w * 0.08, h * 0.12, w * 0.04, h * 0.1, 0.35);
    p.roundedRect(cx - w * 0.12, h * 0.42, w * 0.24, h * 0.1, 4);
    p.fillOutline(hex(0xe0c27a), kLine);
    p.roundedRect(6, h * 0.5, w - 12, h * 0.5 - 8, 26);
    p.fillVertical(hex(0xff7bb0), hex(0xd6337f), h * 0.5, h - 8, true);
    p.stroke(hex(kOutline), kLine + 1);
    p.roundedRect(w * 0.22, h * 0.64, w * 0.56, h * 0.18, 8);
    p.fillOutline(hex(0xfff6fb), 3);
    p.ellipse(cx, h * 0.73, w * 0.09, w * 0.09);
    p.fill(hex(0xd6337f));
    p.shine(w * 0.24, h * 0.58, w * 0.07, h * 0.05, 0.6);
}

} // namespace

static void registerSalonPolish(PictureRegistry& r) {
    r.add("NailPolish_polishBrush%d.png", drawBrush);
    r.add("NailPolish_Brush2.png", drawStamp);
    r.add("NailPolish_Brush.png", drawProbe);
    r.add("btn_Nailpolish.png", drawPolishTool);
}

static const PictureGroup kGroup(registerSalonPolish);

} // namespace mendora::art
