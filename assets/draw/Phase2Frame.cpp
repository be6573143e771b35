// The mirror of the second and third treatment scenes and the nail salon, in which the girl
// is seen: the glass ("Mirror.png", behind her layers) and its frame ("Mirror_Frame.png", over
// them, open in the middle). Both are one size and stand at one place, (615, 753) at the mean
// scale s, so that one picture's edge is the other's. The glass leaves room all round her head
// in the mirror layout (the layers at 0.45 from canvas (68, 438)); the frame's deep bottom rail
// hides the straight lower edge of her layers at canvas y 438, and its top lies above the window.
#include "PictureRegistry.hpp"

namespace mendora::art {

namespace {

constexpr double kLine = 5;
// The frame's bars and corners (picture pixels).
constexpr double kSide = 24, kTop = 30, kBottom = 56;
constexpr double kOuterRadius = 46, kInnerRadius = 28;

void outerShape(Painter& p, const Picture& pic) {
    p.roundedRect(3, 3, pic.width - 6, pic.height - 6, kOuterRadius);
}

void glassShape(Painter& p, const Picture& pic) {
    p.roundedRect(kSide, kTop, pic.width - 2 * kSide, pic.height - kTop - kBottom, kInnerRadius);
}

// "Mirror.png": pale blue glass filling the whole mirror (the frame covers its edge), with two
// slanting gleams.
void drawMirror(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    outerShape(p, pic);
    p.fillVertical(hex(0xeaf7ff), hex(0xb5def5), 0, h);
    for (double x0 : {w * 0.12, w * 0.4}) {
        p.polygon({{x0, h * 0.62},
                   {x0 + w * 0.14, h * 0.62},
                   {x0 + w * 0.5, h * 0.2},
                   {x0 + w * 0.36, h * 0.2}});
        p.fill(hex(0xffffff, 0.35));
    }
}

// "Mirror_Frame.png": a honey-wood frame with round studs, its glass left transparent, and a
// deeper bottom rail with a little plaque.
void drawMirrorFrame(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    outerShape(p, pic);
    glassShape(p, pic);
    p.fillVertical(hex(0xf6c98a), hex(0xd9965a), 0, h, true);
    p.stroke(hex(kOutline), kLine);
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
    glassShape(p, pic);
    p.stroke(hex(0xb8773f), 4);
    for (int i = 0; i < 10; ++i) {
        const double y = kTop + 40 + i * (h - kTop - kBottom - 80) / 9;
        for (double x : {kSide / 2, w - kSide / 2}) {
            p.ellipse(x, y, 5, 5);
            p.fill(hex(0xfff3dd));
        }
    }
    p.roundedRect(w * 0.3, h - kBottom + 14, w * 0.4, kBottom - 28, 10);
    p.fillOutline(hex(0xfff3dd), 3);
    p.shine(w * 0.22, h - kBottom / 2, w * 0.08, 4, 0.5);
}

} // namespace

static void registerPhase2Frame(PictureRegistry& r) {
    r.add("Mirror.png", drawMirror);
    r.add("Mirror_Frame.png", drawMirrorFrame);
}

static const PictureGroup kGroup(registerPhase2Frame);

} // namespace mendora::art
