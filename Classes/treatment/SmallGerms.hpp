#pragma once
// SmallGerms: the small germs of the treatment boards ("Germ1.png" to "Germ3.png"), the same in
// every scene that has them: each picture's two turns of its endless rocking, the rocking
// restarted at home once the vacuum has let them go, and the blast of a killed germ.

#include "treatment/Vacuum.hpp"

#include "stagekit/core/Geometry.hpp"

#include <initializer_list>

namespace stagekit {
class Sprite;
}

class SmallGerms {
public:
    // The germ of picture n (1 to 3) rocks forever: its two turns per cycle (germ 1's do not
    // cancel, so it creeps round by 30 degrees a cycle), at durations drawn now.
    static void rock(stagekit::Sprite* germ, int picture);
    // Every germ stops, goes home and turns back to 0; then each rocks again, in list order
    // (fresh durations, drawn in that order). Each is given with its picture's number.
    struct Rocking {
        GermAtHome at;
        int picture;
    };
    static void homeAndRock(std::initializer_list<Rocking> germs);
    // A killed germ: its blast takes the tint, the germ hides 0.2 s later and the blast plays
    // its five frames from then on.
    static void blast(stagekit::Sprite* germ, stagekit::Sprite* blast, stagekit::Color3B tint);
};
