// Every place the second scene's board puts something on the leg (the red toes and their
// nails, the big toe's nail, blood, pus and germs, the scratches, swelling, stain, cream marks
// and cuts with their band-aids, the injection's spot, the dirt, the nail hairs, the fifty
// drops, the stitches' and the two plasters' places) lies on the skin of the leg's picture.

#include "Phase2Fixture.hpp"

#include "../treatment/LimbPlaces.hpp"

#include <gmock/gmock.h>

using namespace stagekit;
using ::testing::IsEmpty;

namespace phase2_test {
namespace {

using BoardPlaces = Phase2Fixture;

TEST_F(BoardPlaces, EveryPlaceLiesOnTheLeg) {
    start();
    const Phase2Board& b = board();
    std::vector<LimbPlace> places{{"red toes", b.redFinger},
                                  {"four nails", b.fourNails},
                                  {"big toe's blood", b.thumbBlood},
                                  {"pus", b.pus},
                                  {"germ 1", b.smallGerm[1]},
                                  {"germ 3", b.smallGerm[3]},
                                  {"big toe's nail", b.thumbNail},
                                  {"swelling", b.swelling},
                                  {"cotton stain", b.cottonStain},
                                  {"injection wound", b.injectionWound},
                                  {"dirt", b.dirtMask},
                                  {"thumb plaster's place", b.thumbPlaster},
                                  {"leg plaster's place", b.legPlaster},
                                  {"stitches' place", b.stitchesOnThumb}};
    addPlaces(places, "squirt", b.pusSquirt, 1, 2);
    // Only scratches 2 and 4 are placed; the four others wait off the window.
    places.push_back({"scratch 2", b.sprayScratch[2]});
    places.push_back({"scratch 4", b.sprayScratch[4]});
    addPlaces(places, "cream mark", b.creamMark, 1, 3);
    addPlaces(places, "cut", b.bandageCut, 0, 2);
    addPlaces(places, "band-aid", b.cutBandAid, 0, 2);
    addPlaces(places, "nail hair", b.nailHair, 1, 4);
    addPlaces(places, "drop", b.waterDrop, 0, 49);
    EXPECT_THAT(placesOffTheLimb(b.legPicture, "Leg2.png", places), IsEmpty());
}

} // namespace
} // namespace phase2_test
