// In each of the first scene's three layouts every place the board puts something on the leg
// (the injuries, the cut with its blood, stitches and band-aid, the germs, the thorns with
// their skin bumps, the dirt and the fifty drops) lies on the skin of the leg's picture.

#include "Phase1Fixture.hpp"

#include "../treatment/LimbPlaces.hpp"

#include <gmock/gmock.h>

using namespace stagekit;
using ::testing::IsEmpty;
using treatment_test::addPlaces;
using treatment_test::LimbPlace;

namespace phase1_test {
namespace {

class BoardPlaces : public Phase1Fixture, public ::testing::WithParamInterface<int> {};

TEST_P(BoardPlaces, EveryPlaceOfTheLayoutLiesOnTheLeg) {
    const int layout = GetParam();
    start({0, 0, static_cast<std::uint32_t>(layout - 1)});
    ASSERT_EQ(phase->board.layoutVariant, layout);
    const Phase1Board& b = phase->board;
    std::vector<LimbPlace> places{{"finger injury", b.fingerInjury},
                                  {"bottom injury", b.bottomInjury},
                                  {"swelling", b.swelling},
                                  {"cut", b.smallCut},
                                  {"band-aid on the cut", b.cutBandAid},
                                  {"dirt", b.dirtMask}};
    // Only the layout's two scratches are placed; the four others wait off the window.
    for (int k = 1; k <= 6; ++k)
        if (b.sprayScratch[k]->getOpacity() > 0)
            places.push_back({"scratch " + std::to_string(k), b.sprayScratch[k]});
    addPlaces(places, "wound", b.injectionWound, 1, 3);
    addPlaces(places, "germ", b.smallGerm, 1, 3);
    addPlaces(places, "blood", b.cutBlood, 1, 2);
    addPlaces(places, "stitch", b.smallThread, 1, 9);
    addPlaces(places, "drop", b.waterDrop, 0, 49);
    addPlaces(places, "thorn's skin bump", b.thornSkin, 0, 2);
    addPlaces(places, "thorn", b.thorn, 0, 2);
    EXPECT_THAT(treatment_test::placesOffTheLimb(b.smallLeg, "smallLeg.png", places), IsEmpty())
        << "layout " << layout;
}

INSTANTIATE_TEST_SUITE_P(Layouts, BoardPlaces, ::testing::Values(1, 2, 3));

} // namespace
} // namespace phase1_test
