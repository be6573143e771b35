// How a plaster cast is drawn over the part of a limb it covers: as the place shown on the
// patient (white gauze with a faint weave) and as the plaster cast designer's picture (plain
// cream, so a drawing shows true on it; its alpha is the cast's outline, which the designer
// cuts the drawing to). Both take the cast's outline as a closed path in canvas units, under
// the picture's canvas transform (BoardCanvas.hpp), so the two pictures of one cast cover the
// same part of the limb whatever scale the scene shows them at.
#pragma once

#include "PictureRegistry.hpp"

#include <vector>

namespace mendora::art {

// The place on the patient: the outline (canvas units, a smooth closed curve through the
// points) filled with gauze, its weave and its rim.
void castGauze(Painter& p, const std::vector<Pt>& outline);
// The designer's picture of the same cast: cream inside a thin rim.
void castCream(Painter& p, const std::vector<Pt>& outline);

} // namespace mendora::art
