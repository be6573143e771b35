// The message bridge's entry: any text is queued, read on the next frame and either delivered
// to the registered handler or dropped with a log line.
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/services/MessageBridge.hpp"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace stagekit;
    static const bool quiet = [] {
        Log::setSink([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);
    int delivered = 0;
    MessageBridge* bridge = MessageBridge::getInstance();
    for (const char* name : {"ChangeLabelSelector", "", "a"})
        bridge->registerHandler("g", name, layer, [&](Node*, const Value& params) {
            ++delivered;
            (void)params.asDictionary().size();
        });
    bridge->receive(std::string(reinterpret_cast<const char*>(data), size));
    director->mainLoop(1.0f / 60);
    director->mainLoop(1.0f / 60);
    Director::reset();
    return delivered <= 1 ? 0 : (__builtin_trap(), 0);
}
