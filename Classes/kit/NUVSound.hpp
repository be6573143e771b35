#pragma once
// NUVSound: sound effects through the engine's audio engine. Effects are always played; the
// sound switch silences them through the volumes.

#include <string>

class NUVSound {
public:
    // Plays the effect once; returns its id (0 when it cannot be played).
    static unsigned playEffect(const std::string& file);
    // Plays the effect once or looping until stopped; returns its id.
    static unsigned playEffect(const std::string& file, bool loop);
    // Stops that effect.
    static void stopEffect(unsigned id);
    // Stops every playing effect.
    static void stopAllEffects();
};
