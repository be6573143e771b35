#include "GameWindow.hpp"

#include "WindowFit.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Ref.hpp"
#include "stagekit/render/Image.hpp"

#include <SDL2/SDL.h>

namespace mendora::launcher {

namespace {

// The usable area of the display the window opens on (the first): the whole display less
// the desktop's panels. Empty (0 x 0) when it cannot be read.
SDL_Rect usableArea() {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) return SDL_Rect{};
    return area;
}

// Sizes the open window to the area with the frame the window manager gave it, and centres
// it there. Before the window is shown the frame is unknown: the first fit leaves none.
void fitToArea(SDL_Window* window, const Options& options, const SDL_Rect& area) {
    // The frame's size comes as an event of the window manager's, which SDL reads only when
    // it takes in events; they stay queued for the frame loop.
    SDL_PumpEvents();
    FrameBorders frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        return;
    // No frame (no window manager, or one that does not say): the first fit stands.
    if (frame.top <= 0 && frame.left <= 0 && frame.bottom <= 0 && frame.right <= 0) return;
    const PixelSize size = fitWindow({options.width, options.height}, {area.w, area.h}, frame);
    SDL_SetWindowSize(window, size.width, size.height);
    // The position is the inside's: the frame's top and left lie before it.
    const int outerW = size.width + frame.left + frame.right;
    const int outerH = size.height + frame.top + frame.bottom;
    SDL_SetWindowPosition(window, area.x + (area.w - outerW) / 2 + frame.left,
                          area.y + (area.h - outerH) / 2 + frame.top);
}

// The game's icon in the title bar and the task switcher; without its picture the window
// keeps the desktop's default (the picture's own log line says why).
void setIcon(SDL_Window* window) {
    stagekit::Ref<stagekit::Image> icon =
        stagekit::Image::createWithFile(stagekit::FileUtils::fullPathForFilename(kWindowIconFile));
    if (!icon) return;
    // Pictures are premultiplied on load; the desktop blends the icon with straight alpha.
    icon->unpremultiply();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(icon->getData().data()), icon->getWidth(), icon->getHeight(), 32,
        icon->getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        SKLOG("window icon: %s", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, surface); // SDL keeps its own copy
    SDL_FreeSurface(surface);
}

} // namespace

std::unique_ptr<stagekit::WindowContext> openGameWindow(const Options& options,
                                                        std::string* error) {
    // The display is read before the window opens, so that it opens at its size; the video
    // subsystem is held across the window's own start so that it is set up only once.
    const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const SDL_Rect area = video && !options.sizeGiven ? usableArea() : SDL_Rect{};
    PixelSize size{options.width, options.height};
    if (!options.sizeGiven) size = fitWindow(size, {area.w, area.h});
    auto window = stagekit::WindowContext::create("Mendora", size.width, size.height, error);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!window) return nullptr;
    // Now shown, the window has its frame: fit again with it (nothing changes without one).
    if (!options.sizeGiven && area.w > 0) fitToArea(window->window(), options, area);
    setIcon(window->window());
    if (options.fullscreen) toggleFullscreen(window->window());
    return window;
}

void toggleFullscreen(SDL_Window* window) {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    // The desktop's own resolution: no mode switch, and the window comes back as it was.
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        SKLOG("full screen: %s", SDL_GetError());
}

EarlyVideoStart::EarlyVideoStart() : started_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}

EarlyVideoStart::~EarlyVideoStart() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace mendora::launcher
