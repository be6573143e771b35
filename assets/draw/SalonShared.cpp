// Pictures the nail salon shares with the treatment scenes: the room, the menu button, the
// tool plate and the unit hit box. Until the treatment scenes' frame brings its own drawings
// of them, the salon draws them here (listed in manifest/salon-shared.txt); whichever lands
// second drops its copy.
#include "PictureRegistry.hpp"

namespace mendora::art {

namespace {

constexpr double kLine = 5;

// "Background_Ipad.png": a bright room: striped wallpaper, a skirting board and a wooden floor.
void drawRoom(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height, floorTop = h * 0.78;
    cairo_rectangle(p.cr(), 0, 0, w, floorTop);
    p.fillVertical(hex(0xfff3f8), hex(0xffe0ee), 0, floorTop);
    for (double x = 0; x < w; x += 64) {
        cairo_rectangle(p.cr(), x, 0, 26, floorTop);
        p.fill(hex(0xffd3e6, 0.55));
    }
    cairo_rectangle(p.cr(), 0, floorTop, w, h - floorTop);
    p.fillVertical(hex(0xf0c08a), hex(0xd99a5e), floorTop, h);
    for (double y = floorTop + 40; y < h; y += 48) {
        cairo_move_to(p.cr(), 0, y);
        cairo_line_to(p.cr(), w, y);
        p.stroke(hex(0xb97a45, 0.5), 3);
    }
    cairo_rectangle(p.cr(), 0, floorTop - 18, w, 22);
    p.fillOutline(hex(0xffffff), 3);
}

// "BTN_Menu.png": a rounded button with three lines.
void drawMenuButton(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.roundedRect(6, 6, w - 12, h - 12, w * 0.28);
    p.fillVertical(hex(0x8ee06e), hex(0x3fb84a), 6, h - 6, true);
    p.stroke(hex(kOutline), kLine);
    for (int i = -1; i <= 1; ++i) {
        p.roundedRect(w * 0.26, h / 2 + i * h * 0.18 - 7, w * 0.48, 14, 7);
        p.fill(hex(0xffffff));
    }
}

// "Tool_Plate.png": a long wooden shelf across the bottom of the window.
void drawToolPlate(Painter& p, const Picture& pic) {
    const double w = pic.width, h = pic.height;
    p.roundedRect(4, h * 0.2, w - 8, h * 0.76, 24);
    p.fillVertical(hex(0xe8b07a), hex(0xb97a45), h * 0.2, h, true);
    p.stroke(hex(kOutline), kLine);
    p.roundedRect(4, h * 0.08, w - 8, h * 0.24, 12);
    p.fillOutline(hex(0xf6cf9f), kLine);
}

// "InjectionTouch.png": the unit hit box (never shown; its size is what counts).
void drawHitBox(Painter& p, const Picture& pic) {
    cairo_rectangle(p.cr(), 0, 0, pic.width, pic.height);
    p.fill(hex(0xff00ff, 0.3));
}

} // namespace

static void registerSalonShared(PictureRegistry& r) {
    r.add("Background_Ipad.png", drawRoom);
    r.add("BTN_Menu.png", drawMenuButton);
    r.add("Tool_Plate.png", drawToolPlate);
    r.add("InjectionTouch.png", drawHitBox);
}

static const PictureGroup kGroup(registerSalonShared);

} // namespace mendora::art
