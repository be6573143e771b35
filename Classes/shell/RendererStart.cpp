/*
 * Starts the game on the first drawing surface and revives its renderer on later ones, telling the
 * two apart by whether application_ is set.
 */
#include "shell/RendererStart.hpp"

#include "shell/GameApp.hpp"

#include "stagekit/core/Application.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/NotificationCenter.hpp"
#include "stagekit/render/Renderer.hpp"

using namespace stagekit;

RendererStart::RendererStart() = default;
// Defined here, where Application is a complete type, because the unique_ptr member has to delete
// it.
RendererStart::~RendererStart() = default;

void RendererStart::surfaceCreated(int width, int height) {
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    context_.setPixelSize(size);
    Director* director = Director::getInstance();
    if (!application_) {
        director->setFrameSize(size);
        if (!Renderer::create(&context_)) SKLOG("the renderer cannot start: nothing is drawn");
        application_ = makeApplication();
        application_->run();
        return;
    }
    // The surface came back with a new GL context: every GL object of the old one is gone.
    director->setFrameSize(size);
    // Null when the first start could not make a renderer; the game ran on without one, so
    // creation is tried again here.
    Renderer* renderer = Renderer::getInstance();
    const bool drawing = renderer ? renderer->restoreOnNewContext(&context_)
                                  : Renderer::create(&context_) != nullptr;
    if (!drawing) SKLOG("the renderer cannot start again: nothing is drawn");
    NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
}
