// The first treatment scene's side of the shared pieces. The band-aid's flow on the cut is the
// frame's (BandAidExchange, with this scene's row of rules); the scene only keeps its own
// "placed, not answered yet" flag, which the choice clears.

#include "phase1/Limbwick_Phase1.hpp"

void Limbwick_Phase1::bandAidChoiceTaken(int) {
    tools.bandAidPlaced = 0;
}
