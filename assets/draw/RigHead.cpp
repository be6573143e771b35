// The girl's head and body parts: face, ears, hair, body, dress, nose and cheek glow.
#include "GirlPalette.hpp"
#include "RigCanvas.hpp"

#include <cmath>

namespace mendora::art {

namespace {

constexpr double kLine = 6; // outline width of the rig's parts, in canvas units

// With y pointing up, the face spans x 496 to 976 and y 428 to 940. The other parts below use
// fixed points that fit these numbers, so changing the shared face constants means moving those
// points too.
void drawFace(Painter& p, const Picture& pic) {
    const GirlPalette& g = girlPalette(pic.girl());
    enterPartCanvas(p, pic, "char%d_face.png");
    faceShape(p);
    p.fillOutline(g.skin, kLine);
}

void drawEar(Painter& p, const Picture& pic, bool right) {
    const GirlPalette& g = girlPalette(pic.girl());
    enterPartCanvas(p, pic, right ? "char%d_ear_R.png" : "char%d_ear_L.png");
    // The ear's inner edge reaches under the face by about 16 units.
    const double cx = right ? 998 : 474;
    // Both ears sit 262 units from the face's middle at x 736. The right one starts at 998 - 38 =
    // 960, inside the face's edge at 976.
    p.ellipse(cx, 698, 38, 54);
    p.fillOutline(g.skin, kLine);
    p.ellipse(cx + (right ? -5 : 5), 696, 17, 30);
    p.fill(g.skinShade);
}

// Walks the given points backwards for the other half, so that the outline carries on round
// instead of crossing itself. A point exactly on the axis is not repeated: the 13 hair points, one
// of them at x 736, give 25.
std::vector<Pt> mirrored(const std::vector<Pt>& right, double axis) {
    // The right half as given, then the left half mirrored, as one closed outline.
    std::vector<Pt> all = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        if (it->x != axis) all.push_back({2 * axis - it->x, it->y});
    }
    return all;
}

void drawBackHair(Painter& p, const Picture& pic) {
    const GirlPalette& g = girlPalette(pic.girl());
    enterPartCanvas(p, pic, "char%d_Back-Hair.png");
    // Only girl 2 gets the short volume; any other number gets the long waves. When her own
    // position is parked off the canvas, enterPartCanvas uses girl 1's, so canvas points work here
    // for both.
    if (pic.girl() == 2) {
        // Girl 2 wears her hair short; this is the volume behind her head.
        p.ellipse(736, 760, 270, 170);
        p.fillOutline(g.hair, kLine);
        return;
    }
    // Long waves that fall behind the shoulders down to the bottom of the picture.
    p.smoothClosed(mirrored({{736, 826},
                             {880, 806},
                             {990, 742},
                             {1040, 620},
                             {1052, 480},
                             {1060, 330},
                             {1072, 190},
                             {1052, 92},
                             {1004, 58},
                             {958, 98},
                             {906, 62},
                             {858, 100},
                             {800, 120}},
                            736));
    p.fillOutline(g.hair, kLine);
    for (double side : {-1.0, 1.0}) {
        p.smoothOpen({{736 + side * 285, 560}, {736 + side * 296, 400}, {736 + side * 300, 220}});
        p.stroke(g.hairShade, 8);
        p.smoothOpen({{736 + side * 262, 460}, {736 + side * 270, 300}, {736 + side * 262, 150}});
        p.stroke(g.hairShade, 6);
    }
}

void drawTopHair(Painter& p, const Picture& pic) {
    const GirlPalette& g = girlPalette(pic.girl());
    enterPartCanvas(p, pic, "char%d_Top-Hair.png");
    if (pic.girl() == 1) {
        // The first eleven points go over the crown from left to right; the rest come back along
        // the fringe. Its middle points lie at y 838 to 862 while the face reaches 940, so the
        // hair covers only the top of the face.
        p.smoothClosed({{468, 690},  {450, 790},  {470, 905}, {540, 992},  {640, 1032},
                        {736, 1040}, {840, 1032}, {940, 992}, {1008, 905}, {1028, 790},
                        {1010, 690}, {985, 705},  {972, 800}, {932, 850},  {896, 860},
                        {858, 840},  {818, 862},  {772, 838}, {722, 860},  {672, 838},
                        {624, 858},  {578, 842},  {530, 808}, {506, 720}});
        p.fillOutline(g.hair, kLine);
        // Shine strands and a headband in the dress colour.
        p.smoothOpen({{600, 960}, {660, 990}, {730, 1000}});
        p.stroke(g.hairShine, 10);
        p.smoothOpen({{506, 900}, {620, 972}, {736, 990}, {852, 972}, {966, 900}});
        // The same curve is stroked twice, 30 wide in the outline colour and then 20 wide in the
        // dress colour, which leaves a 5-unit rim on either side.
        p.stroke(hex(kOutline), 30);
        p.smoothOpen({{506, 900}, {620, 972}, {736, 990}, {852, 972}, {966, 900}});
        p.stroke(g.dress, 20);
        // A little bow on the band.
        p.ellipse(900, 948, 26, 18);
        p.fillOutline(g.dress, 5);
        p.ellipse(946, 920, 26, 18);
        p.fillOutline(g.dress, 5);
        p.ellipse(922, 934, 11, 11);
        p.fillOutline(g.dressTrim, 4);
        return;
    }
    // Girl 2: two round puffs high on the sides, tied with bands, and a short curly fringe.
    for (double side : {-1.0, 1.0}) {
        const double cx = 736 + side * 262;
        p.ellipse(cx, 930, 84, 82);
        p.fillOutline(g.hair, kLine);
        for (int i = 0; i < 3; ++i) {
            // The angles 0.6, 1.5 and 2.4 run from the puff's outer side over its top to the inner
            // side, and side mirrors the cosine. The first curl lands about 37 units outwards and
            // 23 up.
            const double a = 0.6 + i * 0.9;
            p.ellipse(cx + std::cos(a) * 45 * side, 930 + std::sin(a) * 40, 16, 12);
            p.stroke(g.hairShine, 5);
        }
        p.ellipse(736 + side * 196, 900, 18, 26);
        p.fillOutline(g.dressTrim, 5);
    }
    p.smoothClosed({{500, 760},
                    {488, 880},
                    {556, 985},
                    {736, 1032},
                    {916, 985},
                    {984, 880},
                    {972, 760},
                    {950, 790},
                    {910, 850},
                    {864, 864},
                    {820, 846},
                    {778, 866},
                    {736, 848},
                    {694, 866},
                    {652, 846},
                    {608, 864},
                    {564, 850},
                    {522, 790}});
    p.fillOutline(g.hair, kLine);
    for (Pt c : {Pt{620, 950}, Pt{700, 985}, Pt{790, 980}, Pt{870, 945}, Pt{560, 890}, Pt{920, 890},
                 Pt{660, 900}, Pt{820, 905}}) {
        p.smoothOpen({{c.x - 18, c.y - 4}, {c.x, c.y + 10}, {c.x + 18, c.y - 4}});
        p.stroke(g.hairShine, 6);
    }
}

void drawBody(Painter& p, const Picture& pic) {
    const GirlPalette& g = girlPalette(pic.girl());
    enterPartCanvas(p, pic, "char%d_body.png");
    // Arms first, so that the shirt's sleeves cover their tops.
    for (double side : {-1.0, 1.0}) {
        // The arms start at y -40 with a corner radius of 40, so their rounded lower ends stay
        // below the canvas's bottom edge at y 0.
        p.roundedRect(736 + side * 300 - 42, -40, 84, 340, 40);
        p.fillOutline(g.skin, kLine);
    }
    // The neck, whose top hides under the chin.
    p.roundedRect(674, 300, 124, 170, 30);
    // The neck goes up to y 470 and the chin ends at 428, so 42 units overlap and no gap shows
    // between them.
    p.fillOutline(g.skin, kLine);
    p.smoothOpen({{690, 372}, {736, 352}, {782, 372}});
    p.stroke(g.skinShade, 10);
    // A light shirt with short sleeves: seen alone in the mirror, under the dress in close-up.
    p.smoothClosed(mirrored({{736, 338},
                             {820, 372},
                             {900, 380},
                             {980, 352},
                             {1040, 300},
                             {1066, 228},
                             {1050, 200},
                             {1000, 210},
                             {990, 120},
                             {992, -40}},
                            736));
    p.fillOutline(g.shirt, kLine);
    p.smoothOpen({{690, 352}, {736, 330}, {782, 352}});
    p.stroke(g.dressLight, 14);
    for (double side : {-1.0, 1.0}) {
        p.smoothOpen({{736 + side * 300, 330}, {736 + side * 318, 260}, {736 + side * 322, 205}});
        p.stroke(g.dressLight, 8);
    }
}

void drawDress(Painter& p, const Picture& pic) {
    const GirlPalette& g = girlPalette(pic.girl());
    enterPartCanvas(p, pic, "char%d_Dress.png");
    // Points tied to top sit 16 units higher for girl 2, while those at y 200 and below are fixed.
    // A change here moves the neckline, collar and buttons but not the skirt.
    const double top = pic.girl() == 2 ? 366 : 350;
    auto shape = [&] {
        p.smoothClosed({{586, top},
                        {650, top - 14},
                        {736, top - 54},
                        {822, top - 14},
                        {886, top},
                        {930, top - 70},
                        {948, 200},
                        {1000, 80},
                        {1040, -20},
                        {432, -20},
                        {472, 80},
                        {524, 200},
                        {542, top - 70}});
    };
    shape();
    // fillKeep leaves the path in place because cairo_clip needs it. The clip then uses it up,
    // which is why shape() is called again for the outline.
    p.fillKeep(g.dress);
    p.save();
    cairo_clip(p.cr());
    if (pic.girl() == 1) {
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 12; ++col) {
                const double x = 440 + col * 56 + (row % 2) * 28, y = 20 + row * 48;
                p.ellipse(x, y, 11, 11);
                p.fill(g.dressLight);
            }
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            p.roundedRect(420, 40 + i * 44, 640, 16, 8);
            p.fill(g.dressLight);
        }
    }
    // Dropping the clip first lets the full width of the outline show; under the clip only its
    // inner half would.
    p.restore();
    shape();
    p.stroke(hex(kOutline), kLine);
    // A round collar and two buttons.
    for (double side : {-1.0, 1.0}) {
        p.ellipse(736 + side * 46, top - 40, 52, 28);
        p.fillOutline(g.dressTrim, 5);
    }
    for (int i = 0; i < 2; ++i) {
        p.ellipse(736, top - 110 - i * 60, 12, 12);
        p.fillOutline(g.dressTrim, 4);
    }
}

void drawNose(Painter& p, const Picture& pic) {
    const GirlPalette& g = girlPalette(pic.girl());
    enterPartCanvas(p, pic, "char%d_nose.png");
    p.ellipse(736, 642, 16, 11);
    p.fill(g.skinShade);
    cairo_new_sub_path(p.cr());
    // With y up, negative angles lie below the centre, so this arc runs under the nose through its
    // lowest point at y 629. cairo_arc with the same angles would go round over the top.
    cairo_arc_negative(p.cr(), 736, 644, 15, -0.35, -M_PI + 0.35);
    p.stroke(hex(kOutline), 4.5);
    p.ellipse(730, 647, 4, 3);
    p.fill(hex(0xffffff, 0.7));
}

void drawGlow(Painter& p, const Picture& pic) {
    const GirlPalette& g = girlPalette(pic.girl());
    enterPartCanvas(p, pic, "char%d_glow.png");
    for (double cx : {598.0, 876.0}) {
        // The blush still has 80 percent of its alpha at a radius of 4 + 0.6 * 46 = 31.6, then
        // fades to nothing at 50, so the cheek has no hard edge.
        cairo_pattern_t* rad = cairo_pattern_create_radial(cx, 604, 4, cx, 604, 50);
        cairo_pattern_add_color_stop_rgba(rad, 0, g.blush.r, g.blush.g, g.blush.b, g.blush.a);
        cairo_pattern_add_color_stop_rgba(rad, 0.6, g.blush.r, g.blush.g, g.blush.b,
                                          g.blush.a * 0.8);
        cairo_pattern_add_color_stop_rgba(rad, 1, g.blush.r, g.blush.g, g.blush.b, 0);
        cairo_save(p.cr());
        // Scaling between the two translations squashes the circle about its own centre, to radii
        // of 50 across and 31 up. The source is set while this transform holds, so the gradient is
        // flattened with the shape.
        cairo_translate(p.cr(), cx, 604);
        cairo_scale(p.cr(), 1.0, 0.62);
        cairo_translate(p.cr(), -cx, -604);
        cairo_arc(p.cr(), cx, 604, 50, 0, 2 * M_PI);
        cairo_set_source(p.cr(), rad);
        cairo_fill(p.cr());
        cairo_restore(p.cr());
        cairo_pattern_destroy(rad);
    }
}

} // namespace

// The drawing functions pass enterPartCanvas the same patterns that are registered here. Keep the
// two in step: the part's position is looked up by pattern, and a negative index falls back to
// part 0.
static void registerRigHead(PictureRegistry& r) {
    r.add("char%d_face.png", drawFace);
    r.add("char%d_ear_L.png", [](Painter& p, const Picture& pic) { drawEar(p, pic, false); });
    r.add("char%d_ear_R.png", [](Painter& p, const Picture& pic) { drawEar(p, pic, true); });
    r.add("char%d_Back-Hair.png", drawBackHair);
    r.add("char%d_Top-Hair.png", drawTopHair);
    r.add("char%d_body.png", drawBody);
    r.add("char%d_Dress.png", drawDress);
    r.add("char%d_nose.png", drawNose);
    r.add("char%d_glow.png", drawGlow);
}

static const PictureGroup kGroup(registerRigHead);

} // namespace mendora::art
