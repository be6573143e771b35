// The tray's pictures against the places the scene gives them: a button waiting below its slot
// shows no pixel in the window (it would take touches there from the wrong page, since every
// tray menu is enabled whenever the frame is free), no button is wider than about 100 px, and
// the buttons of one page do not overlap.

#include "Phase1Fixture.hpp"

using namespace stagekit;

namespace phase1_test {
namespace {

TEST_F(Phase1Fixture, WaitingButtonsStayBelowTheWindowAndPagesDoNotOverlap) {
    start();
    until(1.1);
    for (std::size_t i = 0; i < phase->tray.size(); ++i) {
        const TreatmentTray::Button& b = phase->tray.at(i);
        SCOPED_TRACE("button " + std::to_string(i));
        const Size picture = b.button.item->getContentSize();
        EXPECT_LE(picture.width, 100);
        // Below its slot, the item's top edge (design points) stays under the window's bottom.
        const TraySlot& slot = b.slots[0];
        const float top = -slot.y * canvas::sy + picture.height * b.button.item->getScaleY() / 2;
        EXPECT_LT(top, 0);
    }
    for (int page = 1; page <= 3; ++page) {
        std::vector<std::pair<float, float>> spans; // canvas x extents on the page
        for (std::size_t i = 0; i < phase->tray.size(); ++i) {
            const TraySlot* slot = phase->tray.slotOn(i, page);
            if (!slot) continue;
            const ItemMenu& b = phase->tray.at(i).button;
            const float half =
                b.item->getContentSize().width * b.item->getScaleX() / 2 / canvas::sx;
            spans.push_back({slot->x - half, slot->x + half});
        }
        for (std::size_t k = 1; k < spans.size(); ++k)
            EXPECT_LT(spans[k - 1].second, spans[k].first) << "page " << page << ", button " << k;
    }
}

} // namespace
} // namespace phase1_test
