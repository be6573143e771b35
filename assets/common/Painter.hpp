// Shared drawing helpers: colours, the one outline style and the rounded shapes that every
// picture of the game is built from.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace mendora::art {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
};

// A colour from 0xRRGGBB, with an optional opacity.
Rgb hex(std::uint32_t rgb, double alpha = 1.0);
// The colour mixed towards other by t (0 keeps it, 1 gives other).
Rgb mix(Rgb c, Rgb other, double t);

struct Pt {
    double x = 0, y = 0;
};

// The warm dark brown of every outline: one colour keeps the style consistent.
inline constexpr std::uint32_t kOutline = 0x4a2c22;

// Wraps one cairo context; paths are built with the shape calls and painted with fill/stroke.
class Painter {
public:
    explicit Painter(cairo_t* cr) : cr_(cr) {}

    cairo_t* cr() const { return cr_; }

    // Ellipse path centred on (cx, cy).
    void ellipse(double cx, double cy, double rx, double ry);
    // Rounded rectangle path with its top-left corner at (x, y) in the current space.
    void roundedRect(double x, double y, double w, double h, double radius);
    // Closed smooth curve through the points (Catmull-Rom turned into Bezier segments).
    void smoothClosed(const std::vector<Pt>& pts);
    // Open smooth curve through the points.
    void smoothOpen(const std::vector<Pt>& pts);
    // Closed polygon path.
    void polygon(const std::vector<Pt>& pts);
    // Capsule path from a to b (the centres of its round ends), width across.
    void capsule(Pt a, Pt b, double width);

    // Fills the current path and keeps it.
    void fillKeep(Rgb c);
    // Fills the current path and clears it.
    void fill(Rgb c);
    // Strokes the current path with round caps and joins and clears it.
    void stroke(Rgb c, double width);
    // Fills the path, then strokes it with the outline colour: the standard look of an object.
    void fillOutline(Rgb fill, double width);
    // Fills the path with a vertical gradient from top colour (at y0) to bottom colour (at y1).
    void fillVertical(Rgb top, Rgb bottom, double y0, double y1, bool keep = false);

    // A soft white shine: an ellipse of low opacity, for the glossy spot on round objects.
    void shine(double cx, double cy, double rx, double ry, double alpha = 0.55);

    void save() { cairo_save(cr_); }
    void restore() { cairo_restore(cr_); }

private:
    cairo_t* cr_;
};

} // namespace mendora::art
