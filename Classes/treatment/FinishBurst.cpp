#include "treatment/FinishBurst.hpp"

#include "kit/Canvas.hpp"
#include "kit/NUVSound.hpp"

#include "stagekit/services/ParticleSystem.hpp"

using namespace stagekit;

ParticleSystem* FinishBurst::play(Node* scene, Vec2 at, int z) {
    NUVSound::playEffect("Partical.m4a");
    ParticleSystem* burst = ParticleSystem::create("PressView_Finish1Par.plist");
    burst->setScaleX(canvas::sx);
    burst->setScaleY(canvas::sy);
    burst->setPosition(at);
    // One is made at every completion and every x-ray opening: left in the scene once it has
    // finished it would stay there, drawing nothing, for the scene's life.
    burst->setAutoRemoveOnFinish(true);
    if (scene) scene->addChild(burst, z);
    return burst;
}
