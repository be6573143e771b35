#pragma once
// HullMesh: the part of a picture a turned sprite draws, as the one convex polygon around the
// picture's boxes, in a fan of triangles. A band mesh (BandMesh.hpp) follows the picture more
// closely but spends a few triangles on every band, and a tall picture of many bands, such as
// a leg, is cheaper drawn as the polygon around it on a rasteriser whose set-up of a triangle
// costs about as much as filling a few hundred pixels. The fan's inner edges each join the
// same two corners in both triangles that share them, so they leave no pixel open or drawn
// twice. Where the picture reaches a side of the rectangle the polygon keeps that whole side,
// corner to corner, so that it snaps to the same line as the whole quad's side; every other
// edge runs where the picture is clear, and where it snaps changes nothing.

#include "render/BandMesh.hpp"

#include <vector>

namespace stagekit::render {

// Triangles (three points each, in order) of the convex polygon around the boxes cut to the
// rectangle [x0, x1) x [y0, y1); none when no box reaches into it. False, with nothing made,
// when the polygon is the whole rectangle (the whole quad draws the same in two triangles).
bool hullMesh(const std::vector<TexelBox>& boxes, float x0, float y0, float x1, float y1,
              std::vector<MeshPoint>& triangles);

// The area the triangles cover, in squared texels.
double meshArea(const std::vector<MeshPoint>& triangles);

} // namespace stagekit::render
