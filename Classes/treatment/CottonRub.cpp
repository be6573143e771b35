/*
 * Plays the cotton's sounds behind flags the caller owns, so a repeated call while a flag is set
 * starts nothing twice; giggled is never cleared here.
 */
#include "treatment/CottonRub.hpp"

#include "kit/NUVSound.hpp"

void CottonRub::giggle(std::uint8_t& giggled) {
    if (giggled) return;
    giggled = 1;
    NUVSound::playEffect("you ticklis.m4a");
    NUVSound::playEffect("Laugh.m4a");
}

void CottonRub::startLoop(std::uint8_t& loopOn, unsigned& loopId) {
    if (loopOn) return;
    loopOn = 1;
    loopId = NUVSound::playEffect("Cotton.m4a", true);
}

void CottonRub::stopLoop(std::uint8_t& loopOn, unsigned loopId) {
    if (!loopOn) return;
    loopOn = 0;
    NUVSound::stopEffect(loopId);
}
