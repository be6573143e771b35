// Every place the third scene's board puts something on the hand lies on its skin: the
// thumb's blood, pus and squirts, the small germs and the big germs at rest, the spray's
// target, the swelling, the five nails, the cut with its band-aid, the injection's wound, the
// two thorns with their skin bumps, the plaster's and the stitches' places, the ring, the dirt
// and the fifty drops.

#include "Phase3Fixture.hpp"

#include "../treatment/LimbPlaces.hpp"

#include <gmock/gmock.h>

using namespace stagekit;
using ::testing::IsEmpty;

namespace phase3_test {
namespace {

using BoardPlaces = Phase3Fixture;

TEST_F(BoardPlaces, EveryPlaceLiesOnTheHand) {
    start();
    const Phase3Board& b = phase->board;
    std::vector<LimbPlace> places{{"thumb's blood", b.thumbBlood},
                                  {"blood the cotton wipes", b.cottonBlood},
                                  {"pus", b.pus},
                                  {"germ 0", b.smallGerm[0]},
                                  {"germ 2", b.smallGerm[2]},
                                  {"spray target", b.sprayTarget},
                                  {"swelling", b.swelling},
                                  {"cut", b.bandageCut},
                                  {"band-aid", b.thumbBandAid},
                                  {"injection wound", b.injectionWound},
                                  {"plaster's place", b.thumbPlaster},
                                  {"stitches' place", b.stitchesOnThumb},
                                  {"ring", b.fingerRing},
                                  {"dirt", b.dirtMask}};
    addPlaces(places, "squirt", b.pusSquirt, 0, 1);
    addPlaces(places, "big germ", b.bigGerm, 0, 1);
    addPlaces(places, "nail", b.fingerNail, 1, 5);
    addPlaces(places, "drop", b.waterDrop, 0, 49);
    addPlaces(places, "thorn's skin bump", b.thornSkin, 0, 1);
    addPlaces(places, "thorn", b.thorn, 0, 1);
    EXPECT_THAT(placesOffTheLimb(b.legPicture, "Leg3.png", places), IsEmpty());
}

} // namespace
} // namespace phase3_test
