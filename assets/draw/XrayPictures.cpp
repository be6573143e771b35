// The x-ray viewer's pictures: the plate's frame, its window and the leg's two bone pictures.
//
// The frame and the window share one size: the window is the frame's inside. Its alpha is
// about half (docs/assets.md says why). The bone pictures are drawn in canvas units, centred
// where the scene centres them (on the leg at (275, 460)), so the break lies under the x-ray
// spot (204, 433) where the window lands.
#include "BoardCanvas.hpp"
#include "PictureRegistry.hpp"

namespace mendora::art {

namespace {

constexpr double kBorder = 26; // the frame's width (pixels of the plate pictures)
constexpr double kRadius = 34; // the outer corners
constexpr double kWindowAlpha = 0.5;

void drawPlateFrame(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    // The frame alone: an outer rounded rectangle with the window's rectangle taken out.
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    p.roundedRect(3, 3, w - 6, h - 6, kRadius);
    p.roundedRect(kBorder, kBorder, w - 2 * kBorder, h - 2 * kBorder, kRadius - kBorder / 2);
    p.fillVertical(hex(0xc9d6e3), hex(0x8a9bb0), 0, h, true);
    p.stroke(hex(kOutline), 5);
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
    // A screw in each corner of the frame.
    for (double x : {kBorder / 2 + 2, w - kBorder / 2 - 2})
        for (double y : {kBorder / 2 + 2, h - kBorder / 2 - 2}) {
            p.ellipse(x, y, 6, 6);
            p.fillOutline(hex(0xe9eef3), 2);
        }
}

void drawPlateWindow(Painter& p, const Picture& pic) {
    // Only the alpha counts: the window takes away what lies under it in proportion to it.
    p.roundedRect(kBorder, kBorder, pic.width - 2 * kBorder, pic.height - 2 * kBorder,
                  kRadius - kBorder / 2);
    p.fill(hex(0xffffff, kWindowAlpha));
}

constexpr double kSpotX = 204, kSpotY = 433;

// The film behind the bones and the leg's bones, shin up to the foot and its toes.
void bones(Painter& p) {
    p.roundedRect(40, 60, 470, 800, 120);
    p.fill(hex(0x0d1f3c));
    p.smoothClosed({{70, 700},
                    {110, 400},
                    {170, 170},
                    {330, 110},
                    {480, 230},
                    {470, 440},
                    {400, 760},
                    {290, 850},
                    {150, 800}});
    p.fill(hex(0x2a4a78, 0.9));
    const Rgb bone = hex(0xeaf4ff);
    // The shin bone, past the spot, and the thinner bone beside it.
    p.smoothClosed({{180, 160}, {230, 150}, {232, 430}, {250, 690}, {200, 700}, {178, 430}});
    p.fill(bone);
    p.smoothClosed({{250, 180}, {275, 178}, {280, 430}, {290, 660}, {268, 662}, {255, 430}});
    p.fill(mix(bone, hex(0x2a4a78), 0.25));
    // The knee cap and the foot's long bones with their toes.
    p.ellipse(215, 130, 48, 34);
    p.fill(bone);
    const Pt toes[5] = {{282, 860}, {232, 842}, {190, 810}, {152, 768}, {118, 724}};
    for (const Pt& t : toes) {
        p.smoothOpen({{225, 700}, {(225 + t.x) / 2, (700 + t.y) / 2 - 10}, {t.x, t.y - 18}});
        p.stroke(bone, 16);
        p.ellipse(t.x, t.y, 12, 14);
        p.fill(bone);
    }
}

void drawBoneBroken(Painter& p, const Picture& pic) {
    enterCanvas(p, pic, 275, 460);
    bones(p);
    // The break across the shin bone, right under the spot, glowing red.
    p.smoothOpen({{kSpotX - 32, kSpotY - 8},
                  {kSpotX - 10, kSpotY + 10},
                  {kSpotX + 8, kSpotY - 10},
                  {kSpotX + 32, kSpotY + 8}});
    p.stroke(hex(0xff4a4a), 10);
    p.ellipse(kSpotX, kSpotY, 60, 60);
    p.stroke(hex(0xff4a4a, 0.6), 6);
}

void drawBoneChecked(Painter& p, const Picture& pic) {
    enterCanvas(p, pic, 275, 460);
    bones(p);
    // The same place seen and marked: a green ring and a tick.
    p.ellipse(kSpotX, kSpotY, 60, 60);
    p.stroke(hex(0x4ee07a), 8);
    p.smoothOpen({{kSpotX - 26, kSpotY}, {kSpotX - 6, kSpotY - 22}, {kSpotX + 30, kSpotY + 26}});
    p.stroke(hex(0x4ee07a), 10);
}

} // namespace

static void registerXrayPictures(PictureRegistry& r) {
    r.add("Move_Xray1.png", drawPlateFrame);
    r.add("Move_Xray2.png", drawPlateWindow);
    r.add("Char_Xray.png", drawBoneBroken);
    r.add("Char_Xray2.png", drawBoneChecked);
}

static const PictureGroup kGroup(registerXrayPictures);

} // namespace mendora::art
