#pragma once
// The scroll strip: NUVScroll, a full-window layer holding one NUVScrollingMenu whose items
// stand in a row that the finger drags sideways; and NUVScrollingMenu, the menu inside it,
// which fires an item on release only when the finger did not travel far, so a drag over the
// buttons does not press them. See docs/kit.md for the band, snap, fling and fire rules.

#include "stagekit/core/Menu.hpp"

class NUVArray;
namespace stagekit {
class ActionInterval;
}

// The axis the strip's row runs along.
enum SlideDirection : int {
    SlideDirectionVertical = 0,
    SlideDirectionHorizontal = 1, // every strip of the game
};

// Where (in design space) the last touch that fired a scrolling-menu item was released; the
// design studio drops a new sticker there.
extern float getposX;
extern float getposY;

class NUVScrollingMenu : public stagekit::Menu {
public:
    // A release counts as a tap when it lies less than this many points from the touch's
    // start on the side of the finger's latest move.
    static constexpr float kTapSlop = 15;

    ~NUVScrollingMenu() override;
    // An auto-released scrolling menu of the array's menu items (other objects are skipped).
    static NUVScrollingMenu* createWithArray(const NUVArray* items);

    bool touchBegan(stagekit::Touch* touch, stagekit::Event* event) override;
    void touchMoved(stagekit::Touch* touch, stagekit::Event* event) override;
    void touchEnded(stagekit::Touch* touch, stagekit::Event* event) override;
    void touchCancelled(stagekit::Touch* touch, stagekit::Event* event) override;

private:
    // True when the release at releaseX_ counts as a tap for this touch.
    bool releaseFires() const;

    float beganX_ = 0;
    // Where the finger was at the latest move of this touch; equal to beganX_ until a move.
    float lastMovedX_ = 0;
    stagekit::Vec2 releasePoint_;
    float releaseX_ = 0;
};

class NUVScroll : public stagekit::Layer {
public:
    // The strip's touch priority: ahead of the menus (-128) and the scene, never swallowing.
    static constexpr int kHandlerPriority = -150;
    // A release whose last move step was longer than this many points flings the row.
    static constexpr float kFlingStep = 10;

    ~NUVScroll() override;
    // An auto-released strip of the items in a row with padding points between them, its
    // centre line at position's y; null when there are no items or the direction is not
    // horizontal.
    static NUVScroll* create(const NUVArray* items, int padding, stagekit::Vec2 position,
                             SlideDirection direction);

    // The row's visibility = not hidden (the strip layer itself stays).
    void applyHidden(bool hidden);
    // On: the row neither follows the finger nor fires its items; the release snap still
    // runs.
    void touchOff(bool off);
    // Puts the row at its start stop at once.
    void resetPosition();
    // Moves the row to its start stop in 0.1 s.
    void moveToPreviousPage();
    // Moves the row to its end stop in 0.1 s.
    void moveToNextPage();

    NUVScrollingMenu* getMenu() const { return menu_; }
    // Half the row's length: the start stop's x.
    float getHalfLength() const { return halfLength_; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(stagekit::Touch* touch, stagekit::Event* event) override;
    void touchMoved(stagekit::Touch* touch, stagekit::Event* event) override;
    void touchEnded(stagekit::Touch* touch, stagekit::Event* event) override;
    // A cancelled touch ends like a release (snap or fling); the strip itself never fires.
    void touchCancelled(stagekit::Touch* touch, stagekit::Event* event) override;

private:
    bool initWithItems(const NUVArray* items, int padding, stagekit::Vec2 position,
                       SlideDirection direction);
    // Moves the row to (x, the row's y), replacing any motion of the strip still running:
    // an unfinished fling must not carry the row past a stop it was just snapped to.
    void moveRow(stagekit::ActionInterval* motion);
    // True when y lies strictly within half of range below and above the row's centre line.
    bool inBand(float y, float range);
    // The end of the current touch at p: the snap or fling, then the touch's state is cleared.
    void endTouch(stagekit::Vec2 p);

    stagekit::Vec2 position_;
    SlideDirection direction_ = SlideDirectionHorizontal;
    NUVScrollingMenu* menu_ = nullptr; // not owning: a child of the strip
    float pitchX_ = 0;
    float pitchY_ = 0;
    float padding_ = 0;
    float count_ = 0;
    float halfLength_ = 0;
    float bandLow_ = 0;
    float bandHigh_ = 0;
    bool touchOff_ = false;
    // Moves drag the row only for a touch that began inside the band.
    bool beganInBand_ = false;
    stagekit::Vec2 lastPoint_;
    stagekit::Vec2 delta_;
};
