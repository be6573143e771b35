#pragma once
// Dish: the dish's trips on the treatment boards, the same in every scene. It rests left of the
// window; it comes in for a pulled thorn and leaves with it once the thorn is dropped in it;
// it carries a soiled cotton off the window (a clean cotton glides home instead).

#include "treatment/ToolMotion.hpp"
#include "treatment/ToolSprites.hpp"

#include "stagekit/actions/CallFunc.hpp"
#include "stagekit/core/Geometry.hpp"
#include "stagekit/render/Sprite.hpp"

class Dish {
public:
    // A thorn came out: the dish and its drop zone come in.
    static void comeIn(stagekit::Sprite* dish, stagekit::Sprite* dropZone);
    // The thorn lies in the dish: the dish leaves with it, the drop zone goes far away.
    static void leaveWith(stagekit::Sprite* dish, stagekit::Sprite* thorn,
                          stagekit::Sprite* dropZone);
    // The put-back of the cotton: soiled (its red above 30), it rides off on the dish and its
    // button comes back 1.5 s later; clean, it glides home to slot (canvas) and its button comes
    // back 0.5 s later. The open animation runs on the cotton.
    template <class Scene>
    static void cottonBack(CottonSprites& cotton, stagekit::Sprite* dish, stagekit::Vec2 slot,
                           Scene* scene, void (Scene::*open)()) {
        if (soiled(cotton)) {
            carryOff(cotton, dish);
            ToolMotion::callAfter(cotton.heldCotton, kSoiledOpenDelay,
                                  stagekit::CallFunc::create(scene, open));
            return;
        }
        ToolMotion::glideHome(cotton.cottonRed, slot);
        ToolMotion::glideHomeThen(cotton.heldCotton, slot, ToolMotion::kGlideTime, scene, open);
    }

    // A soiled cotton's button returns once it has left with the dish.
    static constexpr float kSoiledOpenDelay = 1.5f;

private:
    static bool soiled(const CottonSprites& cotton);
    // The dish, the cotton and its red: to the left edge, then off the window.
    static void carryOff(CottonSprites& cotton, stagekit::Sprite* dish);
};
