// The studio's palette entries, 72 x 128, pointing up. A colour entry is two pictures laid
// exactly over each other: "pencil-icon01.png" is the white body and lead that the studio
// tints with the entry's colour, "pencil-icon02.png" on top holds what stays uncoloured (the
// wooden cone, the end cap, the outline and the shine) and is otherwise clear. The eraser and
// the rainbow pencil are drawn whole.
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

// The pencil's outline in the 72 x 128 picture.
constexpr double kLeft = 16, kRight = 56, kBodyTop = 46, kBottom = 120, kTip = 8;
constexpr double kMid = (kLeft + kRight) / 2;
// The lead: the top of the cone, down to this height.
constexpr double kLeadBottom = 22;

void bodyPath(Painter& p) {
    p.roundedRect(kLeft, kBodyTop, kRight - kLeft, kBottom - kBodyTop, 5);
}

void conePath(Painter& p) {
    p.polygon({{kLeft, kBodyTop}, {kRight, kBodyTop}, {kMid, kTip}});
}

// The lead's triangle: the cone above kLeadBottom.
void leadPath(Painter& p) {
    const double k = (kLeadBottom - kTip) / (kBodyTop - kTip);
    const double half = (kRight - kLeft) / 2 * k;
    p.polygon({{kMid - half, kLeadBottom}, {kMid + half, kLeadBottom}, {kMid, kTip}});
}

void drawPencilColour(Painter& p, const Picture&) {
    bodyPath(p);
    p.fill(hex(0xffffff));
    leadPath(p);
    p.fill(hex(0xffffff));
}

void drawPencilOverlay(Painter& p, const Picture&) {
    cairo_set_line_join(p.cr(), CAIRO_LINE_JOIN_ROUND);
    // The wooden cone between body and lead, with its scalloped edge.
    conePath(p);
    p.fill(hex(0xf6d3a2));
    leadPath(p);
    cairo_set_operator(p.cr(), CAIRO_OPERATOR_CLEAR);
    p.fill(hex(0));
    cairo_set_operator(p.cr(), CAIRO_OPERATOR_OVER);
    // The end cap.
    p.roundedRect(kLeft, kBottom - 12, kRight - kLeft, 12, 4);
    p.fill(hex(0xc7ccd6));
    // Grooves along the body and a shine.
    for (double x : {kLeft + 13.0, kRight - 13.0}) {
        cairo_move_to(p.cr(), x, kBodyTop + 4);
        cairo_line_to(p.cr(), x, kBottom - 14);
        p.stroke(hex(kOutline, 0.25), 2);
    }
    p.roundedRect(kLeft + 4, kBodyTop + 6, 5, kBottom - kBodyTop - 22, 2.5);
    p.fill(hex(0xffffff, 0.5));
    // The outline of the whole pencil.
    bodyPath(p);
    p.stroke(hex(kOutline), 3);
    conePath(p);
    p.stroke(hex(kOutline), 3);
}

// The rainbow entry: a pencil striped in the rainbow's colours.
void drawRainbowPencil(Painter& p, const Picture& pic) {
    const std::uint32_t stripes[] = {0xff3b3b, 0xff9f1c, 0xffe14d, 0x4cd964, 0x3fb8ff, 0x9b6bff};
    const double w = (kRight - kLeft) / 6;
    cairo_save(p.cr());
    bodyPath(p);
    cairo_clip(p.cr());
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(p.cr(), kLeft + i * w, kBodyTop, w + 0.5, kBottom - kBodyTop);
        p.fill(hex(stripes[i]));
    }
    cairo_restore(p.cr());
    cairo_save(p.cr());
    leadPath(p);
    cairo_clip(p.cr());
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(p.cr(), kLeft + i * w, kTip, w + 0.5, kLeadBottom - kTip);
        p.fill(hex(stripes[i]));
    }
    cairo_restore(p.cr());
    drawPencilOverlay(p, pic);
}

// The eraser entry: a pink rubber in a blue paper sleeve, standing like the pencils.
void drawEraser(Painter& p, const Picture&) {
    p.roundedRect(kLeft - 2, 14, kRight - kLeft + 4, 44, 9);
    p.fillOutline(hex(0xff9cc2), 3);
    p.shine(kLeft + 10, 24, 6, 4, 0.6);
    p.roundedRect(kLeft - 2, 52, kRight - kLeft + 4, kBottom - 52, 6);
    p.fillOutline(hex(0x3f8cff), 3);
    for (double y : {70.0, 88.0, 106.0}) {
        cairo_move_to(p.cr(), kLeft + 4, y);
        cairo_line_to(p.cr(), kRight - 4, y);
        p.stroke(hex(0xffffff, 0.6), 3);
    }
}

} // namespace

static void registerStudioPalette(PictureRegistry& r) {
    r.add("pencil-icon01.png", drawPencilColour);
    r.add("pencil-icon02.png", drawPencilOverlay);
    r.add("multicolor.png", drawRainbowPencil);
    r.add("eraser.png", drawEraser);
}

static const PictureGroup kGroup(registerStudioPalette);

} // namespace mendora::art
