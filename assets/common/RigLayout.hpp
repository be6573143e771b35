// Where the girl's eighteen parts sit on the 768 x 1024 canvas: picture pattern, layer, z,
// anchor and position for each girl and layout. The drawing code places every part's shapes
// in canvas units through this table, and the contact sheet composites the parts with it.
#pragma once

#include <array>
#include <string>

namespace mendora::art {

enum class Layout { FullSize, Mirror };

enum class RigLayer { Body, Face };

struct RigPart {
    const char* pattern; // picture name with the girl's number as %d (frames: first picture)
    RigLayer layer;
    int z;
    double ax, ay;     // anchor as fractions of the picture
    bool uniformScale; // eyeballs use the mean factor s instead of (sx, sy)
    // Canvas position per layout and girl: [full-size girl 1, full-size girl 2, mirror 1, 2].
    std::array<std::array<double, 2>, 4> pos;
};

inline constexpr int kPartCount = 18;

// The parts in creation order; equal z draws in this order.
const std::array<RigPart, kPartCount>& rigParts();

// Index of a part in rigParts() by its pattern ("char%d_face.png"), -1 when unknown.
int rigPartIndex(const std::string& pattern);

// The part's canvas position for the girl (1 or 2) and layout.
std::array<double, 2> rigPosition(const RigPart& part, int girl, Layout layout);

// Design-space factors of the canvas: x, y and their mean.
inline constexpr double kSx = 320.0 / 768.0;
inline constexpr double kSy = 480.0 / 1024.0;
inline constexpr double kS = (kSx + kSy) / 2.0;

// The mirror layout shrinks both layers to this scale about their bottom-centre anchor.
inline constexpr double kMirrorScale = 0.45;
// Where a layer point lands on the canvas in the mirror layout (layer position (68, 438)).
inline std::array<double, 2> mirrorToCanvas(double x, double y) {
    return {68.0 + 384.0 + kMirrorScale * (x - 384.0), 438.0 + kMirrorScale * y};
}

} // namespace mendora::art
