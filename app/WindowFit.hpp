#pragma once
// The window's size on the display: the game's 640 x 960 when the display's usable area (its
// size less panels and docks) holds it with the window's frame, else the largest size of the
// same 2:3 shape that does. The game stretches its 320 x 480 design space over the window
// either way; the shape only keeps it from looking squeezed.

namespace mendora::launcher {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// What the window manager's frame adds around the window (0 without one).
struct FrameBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The largest size of wanted's exact shape, at most wanted, whose frame fits the area. An
// unknown area (0 or less) leaves wanted; an area too small for the shape's smallest whole
// step gets wanted scaled down and rounded (at least 1 x 1).
PixelSize fitWindow(PixelSize wanted, PixelSize area, FrameBorders borders = {});

} // namespace mendora::launcher
