#pragma once
// BandMesh: the part of a picture a turned sprite draws, as triangles without T-junctions.
// Under a turned transform the rasteriser snaps every corner to its subpixel grid, so an edge
// that two pieces draw from different pairs of corners comes out as two slightly different
// lines, and pixels along it are drawn twice or not at all. Here every band of the picture's
// boxes becomes one span, and where two bands meet both put a vertex at every span end that
// lies on their common line: each stretch of that line is then one edge of both, drawn from
// the same two corners. docs/rendering.md ("Trimmed sprites") gives the rules.

#include "stagekit/render/TexelCoverage.hpp"

#include <cstdint>
#include <vector>

namespace stagekit::render {

// A point in the picture's texels (origin top-left).
struct MeshPoint {
    float x, y;
};

// Triangles (three points each, in order) over the bands of boxes (as TexelCoverage gives
// them: rows from the top) cut to the rectangle [x0, x1) x [y0, y1). A band that reaches the
// rectangle's top or bottom spans its whole width, so that the edge there is the rectangle's
// own from corner to corner. False, with nothing made, when a span reaches a side of the
// rectangle (that side would be cut into pieces along which the picture shows), or there
// are more than maxBands bands. edgeCost (texels of fill per texel of line; 0: none) joins
// bands that touch where the clear texels a joined span adds cost less than the lines
// between the bands and across them that it saves.
bool bandMesh(const std::vector<TexelBox>& boxes, float x0, float y0, float x1, float y1,
              std::vector<MeshPoint>& triangles, float edgeCost = 0, std::size_t maxBands = 256);

} // namespace stagekit::render
