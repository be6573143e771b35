#pragma once
// CottonRub: the cotton's sounds on the blood (or the stain), the same in every treatment
// scene: the girl giggles once a hold ("you ticklis.m4a" and "Laugh.m4a"), and the rub's loop
// ("Cotton.m4a") sounds while the cotton works and stops when it leaves or the blood is gone.
// What the cotton soaks up and when, and which flags a scene keeps, are the scene's.

#include <cstdint>

class CottonRub {
public:
    // The giggle, unless it was heard this hold (giggled says so and is set).
    static void giggle(std::uint8_t& giggled);
    // The rub's loop started, unless it sounds (loopOn says so and is set; loopId keeps the
    // sound to stop it).
    static void startLoop(std::uint8_t& loopOn, unsigned& loopId);
    // The rub's loop stopped, if it sounds.
    static void stopLoop(std::uint8_t& loopOn, unsigned loopId);
};
