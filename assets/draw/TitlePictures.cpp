// The title screen's scenery: sky and hills, the smiling sun, the cloud, the hospital and the
// game's name.
#include "PictureRegistry.hpp"

#include <cmath>

namespace mendora::art {

namespace {

// Painted from far to near: sky, far hill, near hill, flowers. Heights are fractions of h, and the
// sky's gradient ends at 0.58 h, about where the far hill begins.
void drawBackground(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    cairo_rectangle(p.cr(), 0, 0, w, h);
    p.fillVertical(hex(0x6ec9ff), hex(0xdaf4ff), 0, h * 0.58);
    // Far hill, near hill, then a few flowers on the grass.
    p.smoothOpen({{-40, h * 0.60}, {w * 0.25, h * 0.53}, {w * 0.6, h * 0.58}, {w + 40, h * 0.52}});
    // The hill's curve is closed well outside the picture, 40 to each side and 10 below, so that
    // the outline shows only along the crest and not at the picture's edges.
    cairo_line_to(p.cr(), w + 40, h + 10);
    cairo_line_to(p.cr(), -40, h + 10);
    cairo_close_path(p.cr());
    p.fillOutline(hex(0x9be36f), 6);
    p.smoothOpen({{-40, h * 0.68}, {w * 0.35, h * 0.62}, {w * 0.75, h * 0.66}, {w + 40, h * 0.63}});
    cairo_line_to(p.cr(), w + 40, h + 10);
    cairo_line_to(p.cr(), -40, h + 10);
    cairo_close_path(p.cr());
    p.fillVertical(hex(0x6fd14a), hex(0x4cb83a), h * 0.62, h, true);
    p.stroke(hex(kOutline), 6);
    const std::uint32_t petals[] = {0xff6fa6, 0xffd23f, 0xffffff, 0xff8a3d, 0xb38cff};
    for (int i = 0; i < 14; ++i) {
        // Fixed steps wrapped by fmod scatter the flowers, yet give the same places on each run. x
        // stays between 20 and w - 20, which needs w above 40, and y between 0.72 h and 0.97 h. At
        // 320 x 480, i = 3 gives 430 mod 280 + 20 = 170 across and 345.6 + 213 mod 120 = 438.6
        // down.
        const double x = std::fmod(37.0 + i * 131.0, w - 40) + 20;
        const double y = h * 0.72 + std::fmod(i * 71.0, h * 0.25);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            // Each petal is filled and outlined by itself, so later petals lie over earlier ones;
            // the centre covers where they meet.
            p.ellipse(x + 9 * std::cos(a), y + 9 * std::sin(a), 7, 7);
            p.fillOutline(hex(petals[i % 5]), 2.5);
        }
        p.ellipse(x, y, 6, 6);
        p.fillOutline(hex(0xffb627), 2.5);
    }
}

void drawSun(Painter& p, const Picture& pic) {
    // The disc is only 0.29 of the width because the longest rays reach 1.68 r. For a width of
    // 200, r is 58 and those rays end 97.4 from the centre, just inside the 100 available. A
    // larger factor would cut them off.
    const double cx = pic.width / 2.0, cy = pic.height / 2.0, r = pic.width * 0.29;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const double a1 = a - 0.16, a2 = a + 0.16;
        // Long and short rays take turns. Their bases start at 1.05 r, slightly outside the disc.
        const double inner = r * 1.05, outer = r * (i % 2 ? 1.55 : 1.68);
        p.polygon({{cx + inner * std::cos(a1), cy + inner * std::sin(a1)},
                   {cx + outer * std::cos(a), cy + outer * std::sin(a)},
                   {cx + inner * std::cos(a2), cy + inner * std::sin(a2)}});
        p.fillOutline(hex(0xffb627), 5);
    }
    p.ellipse(cx, cy, r, r);
    p.fillOutline(hex(0xffd93f), 6);
    p.shine(cx - r * 0.4, cy - r * 0.45, r * 0.28, r * 0.18, 0.5);
    // A friendly face.
    for (double dx : {-0.33, 0.33}) {
        p.ellipse(cx + dx * r, cy - r * 0.1, r * 0.09, r * 0.13);
        p.fill(hex(kOutline));
        // The cheeks reuse the eyes' dx, set 1.5 times as far out and lower down, so they follow
        // if the eyes are moved.
        p.ellipse(cx + dx * r * 1.5, cy + r * 0.25, r * 0.14, r * 0.09);
        p.fill(hex(0xff8a3d, 0.6));
    }
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), cx, cy + r * 0.12, r * 0.35, 0.25 * M_PI, 0.75 * M_PI);
    p.stroke(hex(kOutline), 6);
}

void drawCloud(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    // x is a fraction of the width, but y and r are fractions of the height. Taking the radius
    // from one side only keeps the puffs round whatever the picture's proportions.
    const struct {
        double x, y, r;
    } puffs[] = {{0.22, 0.62, 0.26},
                 {0.42, 0.42, 0.34},
                 {0.64, 0.45, 0.3},
                 {0.8, 0.64, 0.22},
                 {0.5, 0.68, 0.26}};
    // Outline every puff first, then fill them all: one outline around the whole cloud.
    for (auto& c : puffs) {
        p.ellipse(c.x * w, c.y * h, c.r * h + 3, c.r * h + 3);
        p.fill(hex(kOutline));
    }
    for (auto& c : puffs) {
        // The white puff is 6 smaller in radius than its dark one, and that difference is the
        // visible outline. For h = 100 the first puff is 29 dark and 23 white. h must be large
        // enough to keep r * h - 3 above zero.
        p.ellipse(c.x * w, c.y * h, c.r * h - 3, c.r * h - 3);
        p.fill(hex(0xffffff));
    }
    p.ellipse(w * 0.36, h * 0.36, h * 0.1, h * 0.06);
    p.fill(hex(0xeaf7ff));
}

void drawHospital(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    // Shared edges for the whole building: most parts are placed from these, so changing one moves
    // walls, windows and door together. The base stops 8 above the picture's bottom edge.
    const double left = w * 0.08, right = w * 0.92, top = h * 0.2, base = h - 8;
    // Side wings, the main block, the roof band and the sign with the red cross.
    for (double x : {left - 4, right - w * 0.16 + 4}) {
        p.roundedRect(x, top + h * 0.22, w * 0.16, base - top - h * 0.22, 14);
        p.fillOutline(hex(0xffe3c2), 6);
    }
    p.roundedRect(left + w * 0.1, top, right - left - w * 0.2, base - top, 22);
    p.fillOutline(hex(0xfff6e8), 6);
    p.roundedRect(left + w * 0.08, top - 6, right - left - w * 0.16, 36, 16);
    p.fillOutline(hex(0xff8a7a), 6);
    const double cx = w / 2, cy = h * 0.1;
    p.ellipse(cx, cy, h * 0.095, h * 0.095);
    p.fillOutline(hex(0xffffff), 6);
    // arm is half the length of each bar of the cross and bar is half its thickness. Both bars
    // have one colour and no outline, so no seam shows where they cross.
    const double arm = h * 0.06, bar = h * 0.022;
    p.roundedRect(cx - bar, cy - arm, 2 * bar, 2 * arm, 5);
    p.fill(hex(0xff4d5e));
    p.roundedRect(cx - arm, cy - bar, 2 * arm, 2 * bar, 5);
    p.fill(hex(0xff4d5e));
    // Windows with a shine, in three rows.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            const double x = left + w * 0.16 + col * w * 0.16, y = top + 56 + row * h * 0.16;
            p.roundedRect(x, y, w * 0.11, h * 0.1, 12);
            p.fillOutline(hex(0x8fd6ff), 5);
            // A slanted band of light whose top edge is further right than its bottom one. It
            // mixes fixed offsets with fractions of the picture's size, so its slant varies with
            // that size.
            p.polygon({{x + 8, y + h * 0.085},
                       {x + w * 0.05, y + 6},
                       {x + w * 0.08, y + 6},
                       {x + 22, y + h * 0.085}});
            p.fill(hex(0xffffff, 0.6));
        }
    }
    for (int i = 0; i < 2; ++i) {
        const double x = left + w * 0.06 + i * (right - left - w * 0.12 - w * 0.08);
        p.roundedRect(x + 6, top + h * 0.32, w * 0.07, h * 0.09, 8);
        p.fillOutline(hex(0x8fd6ff), 4);
    }
    // The double door with a little awning.
    p.roundedRect(cx - w * 0.12, base - h * 0.2, w * 0.24, h * 0.2 + 4, 14);
    p.fillOutline(hex(0x7fd0ff), 6);
    cairo_new_path(p.cr());
    // Splits the door into two leaves. The awning is painted afterwards and covers the line's
    // upper end.
    cairo_move_to(p.cr(), cx, base - h * 0.19);
    cairo_line_to(p.cr(), cx, base);
    p.stroke(hex(kOutline), 5);
    p.roundedRect(cx - w * 0.16, base - h * 0.25, w * 0.32, h * 0.05, 12);
    p.fillOutline(hex(0xff6f7d), 5);
}

// The word is measured whole to find its scale and start, then drawn letter by letter so that each
// can have its own colour, height and lean.
void drawTitle(Painter& p, const Picture& pic) {
    const char* word = "Mendora";
    const std::uint32_t colours[] = {0xff5a6e, 0xff9f1c, 0xffd23f, 0x4cd964,
                                     0x3fb8ff, 0xa678f0, 0xff6fa6};
    cairo_t* cr = p.cr();
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    const double size = pic.height * 0.62;
    cairo_set_font_size(cr, size);
    cairo_text_extents_t all;
    cairo_text_extents(cr, word, &all);
    // Only ever shrinks the word, keeping at least 30 free on each side for the thick outline and
    // the lean. With a width of 600 and an advance of 675 the scale is 540 / 675 = 0.8, and x
    // starts at 30.
    const double scale = std::min(1.0, (pic.width - 60) / all.x_advance);
    double x = (pic.width - all.x_advance * scale) / 2;
    const double base = pic.height * 0.5 + all.height * scale * 0.45;
    for (int i = 0; word[i] != '\0'; ++i) {
        const char letter[2] = {word[i], '\0'};
        cairo_text_extents_t e;
        // Measured at the unscaled font size, like the whole word, so these values need the factor
        // scale wherever they are used as distances in the picture.
        cairo_text_extents(cr, letter, &e);
        // Letters bounce up and down a little and lean in turn, like a playful sign.
        const double lift = (i % 2 ? -10 : 6);
        // Shifting the letter left by half its advance makes it lean about its own middle on the
        // baseline. cairo_restore undoes the transform but keeps the path, so the strokes that
        // follow have their full width, neither shrunk nor turned. The path is built again for
        // each pass because painting uses it up.
        auto letterPath = [&] {
            cairo_save(cr);
            cairo_translate(cr, x + e.x_advance * scale / 2, base + lift);
            cairo_rotate(cr, (i % 2 ? 0.06 : -0.05));
            cairo_scale(cr, scale, scale);
            cairo_move_to(cr, -e.x_advance / 2, 0);
            cairo_text_path(cr, letter);
            cairo_restore(cr);
        };
        // A thick dark outline, a white rim inside it, then the letter's colour.
        letterPath();
        // A stroke is centred on the letter's edge, so 24 reaches 12 outwards and the white 10
        // reaches 5. That leaves 7 of dark outside 5 of white, and the fill then covers the inner
        // halves. The widest has to come first.
        p.stroke(hex(kOutline), 24);
        letterPath();
        p.stroke(hex(0xffffff), 10);
        letterPath();
        p.fill(hex(colours[i % 7]));
        // Moves on by the scaled advance alone; lift and lean don't affect spacing. The next
        // letter's outline may lie over this one.
        x += e.x_advance * scale;
    }
}

} // namespace

static void registerTitlePictures(PictureRegistry& r) {
    r.add("MainScreenBg.png", drawBackground);
    r.add("MainScreen_Sun.png", drawSun);
    r.add("MainScreen_Clowd.png", drawCloud);
    r.add("MainScreen_Hospital.png", drawHospital);
    r.add("MainScreen_Title.png", drawTitle);
}

// Passes the register function on through its constructor. Without this object nothing here would
// use that function, and these five names would not be added.
static const PictureGroup kGroup(registerTitlePictures);

} // namespace mendora::art
