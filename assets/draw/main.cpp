// mendora_draw OUT.png WIDTHxHEIGHT NAME: draws the picture NAME at the given pixel size and
// writes it as an RGBA PNG with straight alpha.
#include "PictureRegistry.hpp"
#include "PngWriter.hpp"

#include <cairo.h>

#include <cstdio>
#include <string>

using namespace mendora::art;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: mendora_draw OUT.png WIDTHxHEIGHT NAME\n");
        return 2;
    }
    Picture pic;
    pic.name = argv[3];
    // Both numbers must be read and be positive; "320x200" gives 320 and 200. Bad arguments exit
    // with 2, later failures with 1.
    if (std::sscanf(argv[2], "%dx%d", &pic.width, &pic.height) != 2 || pic.width <= 0 ||
        pic.height <= 0) {
        std::fprintf(stderr, "mendora_draw: bad size '%s'\n", argv[2]);
        return 2;
    }
    PictureRegistry registry;
    // The registry starts without this program's pictures, so every group has to run before the
    // lookup.
    for (GroupFn group : pictureGroups()) group(registry);
    auto found = registry.find(pic.name);
    if (!found) {
        std::fprintf(stderr, "mendora_draw: no drawing for '%s'\n", pic.name.c_str());
        return 1;
    }
    // The drawing function receives only the painter and the picture, so the registered numbers
    // must be in the picture before the call.
    pic.numbers = found->second;

    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.width, pic.height);
    cairo_t* cr = cairo_create(surface);
    {
        // The inner block ends the painter's life before the context it was given is destroyed.
        Painter painter(cr);
        found->first(painter, pic);
    }
    cairo_destroy(cr);
    const std::string out = argv[1];
    // The surface has to outlive this call, since the writer takes its pixels from it.
    const bool written = writeRgbaPng(surface, out);
    cairo_surface_destroy(surface);
    if (!written) {
        std::fprintf(stderr, "mendora_draw: cannot write '%s'\n", out.c_str());
        return 1;
    }
    return 0;
}
