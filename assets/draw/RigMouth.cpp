// The girl's mouth frames ("char%d_lips_%d.png"): 14 the resting smile, 15 to 17 a smile that
// opens into a laugh, 5 a sad frown, 7 to 10 a mouth that opens into a yawn, 11 a doubtful
// squiggle, 12 a toothy grin and 13 a clenched grimace.
#include "GirlPalette.hpp"
#include "RigCanvas.hpp"

namespace mendora::art {

namespace {

constexpr double kCx = 740, kCy = 538;
const Rgb kInside = hex(0x9b2f43);
const Rgb kTongue = hex(0xff7f8f);
const Rgb kTeeth = hex(0xffffff);

void line(Painter& p, std::vector<Pt> pts) {
    for (Pt& q : pts) q = {kCx + q.x, kCy + q.y};
    p.smoothOpen(pts);
    p.stroke(hex(kOutline), 7);
}

// An open smile: a flat-ish top edge and a round lower edge; teeth under the top edge and a
// tongue at the bottom, both clipped to the mouth.
void openSmile(Painter& p, double halfWidth, double depth, bool teeth) {
    cairo_t* cr = p.cr();
    auto shape = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - halfWidth, kCy + 14);
        cairo_curve_to(cr, kCx - halfWidth * 0.4, kCy + 8, kCx + halfWidth * 0.4, kCy + 8,
                       kCx + halfWidth, kCy + 14);
        cairo_curve_to(cr, kCx + halfWidth * 0.8, kCy + 14 - depth * 1.2, kCx - halfWidth * 0.8,
                       kCy + 14 - depth * 1.2, kCx - halfWidth, kCy + 14);
        cairo_close_path(cr);
    };
    shape();
    p.fillKeep(kInside);
    p.save();
    cairo_clip(cr);
    p.ellipse(kCx, kCy + 14 - depth * 0.95, halfWidth * 0.5, depth * 0.38);
    p.fill(kTongue);
    if (teeth) {
        cairo_rectangle(cr, kCx - halfWidth, kCy + 14 - depth * 0.28, 2 * halfWidth, 30);
        p.fill(kTeeth);
    }
    p.restore();
    shape();
    p.stroke(hex(kOutline), 6);
}

void oMouth(Painter& p, double rx, double ry, bool tongue) {
    p.ellipse(kCx, kCy, rx, ry);
    p.fillKeep(kInside);
    if (tongue) {
        p.save();
        cairo_clip(p.cr());
        p.ellipse(kCx, kCy - ry * 0.8, rx * 0.7, ry * 0.45);
        p.fill(kTongue);
        p.restore();
        p.ellipse(kCx, kCy, rx, ry);
    }
    p.stroke(hex(kOutline), 6);
}

// A row of teeth between an upper and a lower edge, with the gaps between teeth.
void teethRow(Painter& p, const std::vector<Pt>& upper, const std::vector<Pt>& lower,
              bool clenched) {
    cairo_t* cr = p.cr();
    std::vector<Pt> all;
    for (Pt q : upper) all.push_back({kCx + q.x, kCy + q.y});
    for (auto it = lower.rbegin(); it != lower.rend(); ++it) {
        all.push_back({kCx + it->x, kCy + it->y});
    }
    p.smoothClosed(all);
    p.fillKeep(kTeeth);
    p.save();
    cairo_clip(cr);
    if (clenched) {
        cairo_move_to(cr, kCx - 60, kCy);
        cairo_line_to(cr, kCx + 60, kCy);
        p.stroke(hex(kOutline), 4);
    }
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, kCx + i * 17, kCy - 30);
        cairo_line_to(cr, kCx + i * 17, kCy + 30);
    }
    p.stroke(mix(hex(kOutline), kTeeth, 0.35), 3.5);
    p.restore();
    p.smoothClosed(all);
    p.stroke(hex(kOutline), 6);
}

void drawLips(Painter& p, const Picture& pic) {
    enterPartCanvas(p, pic, "char%d_lips_14.png");
    switch (pic.number(1)) {
    case 5:
        line(p, {{-36, -18}, {-18, -2}, {0, 2}, {18, -2}, {36, -18}});
        break;
    case 7:
        line(p, {{-26, 0}, {-8, -3}, {8, -1}, {26, -4}});
        break;
    case 8:
        oMouth(p, 12, 10, false);
        break;
    case 9:
        oMouth(p, 18, 19, false);
        break;
    case 10:
        oMouth(p, 24, 30, true);
        break;
    case 11:
        line(p, {{-34, -6}, {-20, 4}, {-4, -4}, {12, 6}, {30, -2}});
        break;
    case 12:
        teethRow(p, {{-48, 16}, {0, 10}, {48, 16}},
                 {{-48, 16}, {-30, -8}, {0, -14}, {30, -8}, {48, 16}}, false);
        break;
    case 13:
        teethRow(p, {{-54, 4}, {-30, 14}, {0, 16}, {30, 14}, {54, 4}},
                 {{-54, 4}, {-50, -14}, {0, -16}, {50, -14}, {54, 4}}, true);
        break;
    case 15:
        openSmile(p, 36, 26, false);
        break;
    case 16:
        openSmile(p, 44, 36, true);
        break;
    case 17:
        openSmile(p, 54, 48, true);
        break;
    default:
        line(p, {{-40, 14}, {-20, 0}, {0, -4}, {20, 0}, {40, 14}});
        break; // 14: at rest
    }
}

} // namespace

static void registerRigMouth(PictureRegistry& r) {
    r.add("char%d_lips_%d.png", drawLips);
}

static const PictureGroup kGroup(registerRigMouth);

} // namespace mendora::art
