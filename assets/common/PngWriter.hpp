// Writes a cairo image surface as an 8-bit RGBA PNG with straight (not premultiplied) alpha,
// always with an alpha channel, even when every pixel is opaque.
#pragma once

#include <cairo.h>

#include <string>

namespace mendora::art {

// Writes the ARGB32 surface to path; false when the file cannot be written.
bool writeRgbaPng(cairo_surface_t* surface, const std::string& path);

} // namespace mendora::art
