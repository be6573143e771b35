/*
 * Runs the game in an SDL window until a quit event or a stop signal ends the loop. Each pass of
 * runWindow drains the SDL events through WindowInput, measures the elapsed time, runs one
 * director frame and presents it. WindowInput turns mouse, finger, key and window events into
 * calls on the director's dispatchers and the application's background and foreground hooks, and
 * remembers between events which touches are down. Positions are passed on in drawable pixels, the
 * unit the frame size is set in. The director, renderer and application are torn down while the
 * window still exists.
 */
#include "GameWindow.hpp"
#include "Loops.hpp"
#include "StopSignals.hpp"

#include "stagekit/core/Application.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/KeypadDispatcher.hpp"
#include "stagekit/core/TouchDispatcher.hpp"
#include "stagekit/render/Renderer.hpp"
#include "stagekit/render/WindowContext.hpp"
#include "stagekit/services/Platform.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace mendora::launcher {

namespace {
// Touch ids: the mouse is finger 0, its Ctrl mirror finger 1, real fingers from 2 on.
constexpr int kMouseFinger = 0;
constexpr int kMirrorFinger = 1;
constexpr int kFirstRealFinger = 2;

class WindowInput {
public:
    WindowInput(SDL_Window* window, stagekit::Application& app) : window_(window), app_(app) {}

    // Handles one event; false when the window closes.
    bool handle(const SDL_Event& e);

private:
    // A window location (mouse coordinates) in view pixels of the drawable.
    stagekit::Vec2 toView(float x, float y) const;
    stagekit::Vec2 mirrored(stagekit::Vec2 view) const;
    void goBackground();
    void goForeground();

    SDL_Window* window_; // not owning
    stagekit::Application& app_;
    bool mouseDown_ = false;
    // Decided at the press and kept until the release, so letting go of Ctrl during a drag does
    // not lose the second finger.
    bool mirror_ = false;
    bool background_ = false;
    // SDL's finger id to the touch id given out for it; an entry lives from finger down to finger
    // up.
    std::map<SDL_FingerID, int> fingers_;
};

stagekit::Vec2 WindowInput::toView(float x, float y) const {
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    // On a high-density display the drawable has more pixels than the window has units: with a 400
    // wide window and an 800 wide drawable, x = 100 becomes 200. The max keeps a zero window size
    // from dividing by zero.
    return {x * float(pw) / float(std::max(1, w)), y * float(ph) / float(std::max(1, h))};
}

stagekit::Vec2 WindowInput::mirrored(stagekit::Vec2 p) const {
    const stagekit::Size f = stagekit::Director::getInstance()->getFrameSize();
    // A point reflection about the frame's centre: in a 320x480 frame, (100, 200) gives (220,
    // 280).
    return {f.width - p.x, f.height - p.y};
}

void WindowInput::goBackground() {
    // Minimising can bring both a minimised and a focus-lost event; the flag lets only the first
    // reach the application.
    if (background_) return;
    background_ = true;
    // Touches are cancelled before the application hears of the background, so no gesture is still
    // in progress when it does.
    stagekit::Director::getInstance()->getTouchDispatcher()->cancelAll();
    app_.applicationDidEnterBackground();
}

void WindowInput::goForeground() {
    if (!background_) return;
    background_ = false;
    app_.applicationWillEnterForeground();
}

bool WindowInput::handle(const SDL_Event& e) {
    stagekit::Director* director = stagekit::Director::getInstance();
    stagekit::TouchDispatcher* touches = director->getTouchDispatcher();
    switch (e.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int pw = 0, ph = 0;
            SDL_GL_GetDrawableSize(window_, &pw, &ph);
            director->setFrameSize({float(pw), float(ph)});
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            goBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            goForeground();
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
        // A held key repeats its down event; only the first press counts, so one long press goes
        // back once.
        if (!e.key.repeat &&
            (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE))
            director->getKeypadDispatcher()->dispatchBack();
        if (!e.key.repeat && e.key.keysym.sym == SDLK_F11) toggleFullscreen(window_);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        // Ctrl at the press adds a second finger mirrored about the centre: a pinch.
        mirror_ = (SDL_GetModState() & KMOD_CTRL) != 0;
        touches->touchDown(kMouseFinger, toView(float(e.button.x), float(e.button.y)));
        if (mirror_)
            touches->touchDown(kMirrorFinger,
                               mirrored(toView(float(e.button.x), float(e.button.y))));
        break;
    case SDL_MOUSEMOTION: {
        // Motion without a held left button is mere hovering, which a touch screen has no
        // counterpart for.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        const stagekit::Vec2 p = toView(float(e.motion.x), float(e.motion.y));
        // Both fingers of the pinch move in one call, so neither is reported at its new place
        // without the other.
        if (mirror_)
            touches->touchesMove({{kMouseFinger, p}, {kMirrorFinger, mirrored(p)}});
        else
            touches->touchMove(kMouseFinger, p);
        break;
    }
    case SDL_MOUSEBUTTONUP: {
        // A release counts only if its press was seen here, so each touchUp has a touchDown before
        // it.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
            !mouseDown_)
            break;
        const stagekit::Vec2 p = toView(float(e.button.x), float(e.button.y));
        touches->touchUp(kMouseFinger, p);
        if (mirror_) touches->touchUp(kMirrorFinger, mirrored(p));
        mouseDown_ = mirror_ = false;
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const stagekit::Size f = director->getFrameSize();
        // SDL gives finger positions as fractions of the window, so they scale by the frame size
        // directly and skip toView: 0.5 in an 800 wide frame is 400.
        const stagekit::Vec2 p{e.tfinger.x * f.width, e.tfinger.y * f.height};
        if (e.type == SDL_FINGERDOWN) {
            // Takes the lowest id not in use, so ids stay small: with 2 and 3 down and 2 lifted,
            // the next finger gets 2 again.
            int id = kFirstRealFinger;
            while (std::any_of(fingers_.begin(), fingers_.end(),
                               [id](const auto& kv) { return kv.second == id; }))
                ++id;
            fingers_[e.tfinger.fingerId] = id;
            touches->touchDown(id, p);
            break;
        }
        auto it = fingers_.find(e.tfinger.fingerId);
        // A finger whose press was not recorded has no touch id, so its motion or release is
        // dropped.
        if (it == fingers_.end()) break;
        if (e.type == SDL_FINGERMOTION) {
            touches->touchMove(it->second, p);
        } else {
            touches->touchUp(it->second, p);
            fingers_.erase(it);
        }
        break;
    }
    default:
        break;
    }
    return true;
}
} // namespace

int runWindow(const Options& options, const AppFactory& makeApp) {
    // Real fingers arrive as finger events; without this SDL would also send them as mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The opposite direction: without this a mouse press could also arrive as a finger event and
    // touch twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::string error;
    auto window = openGameWindow(options, &error);
    if (!window) {
        std::fprintf(stderr,
                     "mendora: %s; to run without a display: mendora --headless --seconds 5 "
                     "--screenshot screenshot.png\n",
                     error.c_str());
        return 1;
    }
    stagekit::Director* director = stagekit::Director::getInstance();
    std::unique_ptr<stagekit::Application> app =
        startApplication(window.get(), window->pixelSize(), makeApp);
    if (!app) return 1;
    WindowInput input(window->window(), *app);
    // The platform's message box, as a notice in the title bar for a few seconds: it must
    // not stop the game the way a modal box would.
    constexpr float kNoticeSeconds = 4;
    float noticeLeft = 0;
    // The callback holds references to locals of this function, so it has to be taken out again
    // before they go. A second message during the notice replaces the text and restarts the time.
    stagekit::Platform::setMessageBoxPresenter(
        [&](const std::string& title, const std::string& text) {
            const std::string notice = "Mendora - " + title + ": " + text;
            SDL_SetWindowTitle(window->window(), notice.c_str());
            noticeLeft = kNoticeSeconds;
        });
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running) {
        SDL_Event e;
        // Draining the whole queue first lets the frame see all input that has arrived. A quit
        // does not break out: the current pass still runs its frame, then the loop ends.
        while (SDL_PollEvent(&e))
            if (!input.handle(e)) running = false;
        // SIGINT and SIGTERM close the window as its close button does.
        if (stopSignal()) running = false;
        // The window is the platform: its frame time comes from the wall clock, capped so a
        // stall (a dragged window) does not jump the game ahead.
        const Uint64 now = SDL_GetPerformanceCounter();
        // The ticks are subtracted as integers before the conversion, which keeps the precision a
        // large counter would lose in a float. A stall of 0.25 s advances the game by 0.1 s.
        const float dt = std::min(0.1f, float(double(now - last) / ticksPerSecond));
        last = now;
        director->mainLoop(dt);
        window->present();
        // Counts down only while a notice is showing, so the plain title is set once, in the frame
        // where the time runs out.
        if (noticeLeft > 0 && (noticeLeft -= dt) <= 0)
            SDL_SetWindowTitle(window->window(), "Mendora");
        if (dt < director->getAnimationInterval() / 2) SDL_Delay(1); // no vsync: do not spin
    }
    // Drops the callback first, since it refers to noticeLeft and window.
    stagekit::Platform::setMessageBoxPresenter({});
    stagekit::Director::reset();
    stagekit::Renderer::destroy();
    app.reset();
    return 0;
}

} // namespace mendora::launcher
