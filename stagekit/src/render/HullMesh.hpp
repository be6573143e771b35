#pragma once
// HullMesh: the part of a picture a turned sprite draws when its bands cannot be drawn as one
// mesh (a band reaches a side of the rectangle, whose edge would be cut into pieces along
// which the picture shows): the one convex polygon around the picture's boxes, in a fan of
// triangles. It fills more than the bands would and less than the whole quad. The fan's inner
// edges each join the same two corners in both triangles that share them, so they leave no
// pixel open or drawn twice. Where the picture reaches a side of the rectangle the polygon
// keeps that whole side, corner to corner, so that it snaps to the same line as the whole
// quad's side; every other edge runs where the picture is clear, and where it snaps changes
// nothing.

#include "render/BandMesh.hpp"

#include <vector>

namespace stagekit::render {

// Triangles (three points each, in order) of the convex polygon around the boxes cut to the
// rectangle [x0, x1) x [y0, y1); none when no box reaches into it. False, with nothing made,
// when the polygon is the whole rectangle (the whole quad draws the same in two triangles).
bool hullMesh(const std::vector<TexelBox>& boxes, float x0, float y0, float x1, float y1,
              std::vector<MeshPoint>& triangles);

} // namespace stagekit::render
