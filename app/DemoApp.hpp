#pragma once
// DemoApp: the launcher's demo while the game is not linked in. Two scenes of generated
// pictures (sprites moving and turning, a tinted one, a progress sweep, a render texture that
// paints itself and takes finger strokes) that change into each other through every kind of
// transition in turn.

#include "stagekit/core/Application.hpp"

#include <memory>

namespace mendora {

class DemoApp : public stagekit::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// A new demo application object.
std::unique_ptr<stagekit::Application> makeDemoApplication();

} // namespace mendora
