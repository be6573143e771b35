#pragma once
// The fixture of the tool tests: the first treatment scene in layout 1 (three scripted numbers:
// the pulse's two pauses, then the layout), free after its first second, with helpers that
// turn the tray to a tool's page, put a finger down on a tool's button (the same finger then
// drags the tool) and rub a held tool back and forth over a point.

#include "Phase1Fixture.hpp"

#include "stagekit/render/Sprite.hpp"

namespace phase1_test {

using Tool = Limbwick_Phase1::Button;

// The tray slots (canvas) in tray order, and each tool's page.
struct ToolSlot {
    float x, y;
    int page;
};
inline constexpr ToolSlot kSlots[] = {
    {90, 80, 1},  {210, 80, 1}, {330, 80, 1}, {490, 85, 1}, {600, 60, 1}, {115, 50, 2},
    {220, 80, 2}, {360, 80, 2}, {510, 65, 2}, {650, 50, 2}, {200, 75, 3}, {525, 80, 3},
};

class ToolFixture : public Phase1Fixture {
protected:
    void SetUp() override {
        Phase1Fixture::SetUp();
        start({0, 0, 0});
        until(1.1);
    }
    // Turns the tray to page (the pages before it are marked done first).
    void showPage(int page) {
        while (phase->toolPage < page) {
            finishPage(phase->toolPage);
            tap(kNextArrow);
            advance(1.1f);
        }
    }
    // The finger goes down on the tool's button (its page is shown first) and stays down.
    void pick(Tool tool) {
        showPage(kSlots[tool].page);
        touchDown(at(kSlots[tool].x, kSlots[tool].y));
        step();
    }
    // n moves of the finger alternating a point beside p and p itself.
    void rub(stagekit::Vec2 p, int n) {
        for (int i = 0; i < n; ++i) {
            touchMove(i % 2 == 0 ? p + stagekit::Vec2{0.5f, 0} : p);
            step();
        }
    }
    // The finger lifts, and the put-back's glide and open animation run.
    void release(stagekit::Vec2 p = {160, 240}) {
        touchUp(p);
        advance(0.6f);
    }
    bool frozen() const { return !phase->nextButton.menu->isVisible(); }
    bool buttonShown(Tool tool) const { return phase->tray.at(tool).button.menu->isVisible(); }
    // A point minus a canvas offset (where the finger goes so that a box at finger + offset
    // lands on the point).
    static stagekit::Vec2 minus(stagekit::Vec2 p, stagekit::Vec2 canvasOffset) {
        return {p.x - canvasOffset.x * canvas::sx, p.y - canvasOffset.y * canvas::sy};
    }
    Phase1Board& board() { return phase->board; }
    Phase1Tools& tools() { return phase->tools; }
};

} // namespace phase1_test
