#pragma once
// A drag in a treatment scene that ends one of three ways: the finger lifts, the platform
// cancels the touch (an incoming call, a system gesture), or the app goes to the background
// and comes back. The scenes end the last two like the first, so what follows the end (the
// put-back, the tray coming back, the next tool picked and dragged) is the same.
//
// InterruptedDrag is a mixin over a scene's fixture: play() runs one row of a scene's table
// (a tool picked and dragged over the limb, the end, the next tool picked, dragged and
// lifted) from a fresh scene, and records at three moments what the scene says about itself
// and the whole frame as drawn. Every play starts from the same random numbers, so two plays
// that behave alike draw the very same frames.

#include "TreatmentSceneFixture.hpp"
#include "shell/GameApp.hpp"
#include "treatment/TreatmentScene.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/TouchDispatcher.hpp"
#include "stagekit/render/HeadlessContext.hpp"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace treatment_test {

enum class DragEnd { Release, Cancel, Background };

inline const char* dragEndName(DragEnd end) {
    switch (end) {
    case DragEnd::Release:
        return "lifted";
    case DragEnd::Cancel:
        return "cancelled";
    case DragEnd::Background:
        return "background and back";
    }
    return "?";
}

// What the scene says about itself and what it shows, at one moment of a play.
struct DragMoment {
    std::string state;
    std::vector<std::uint8_t> frame; // the drawn frame, RGBA, bottom row first
};

// One row of a scene's table: the tool's tray button (or kOnBoard and start, for a thing the
// finger picks on the board), the point on the limb it is dragged to, the next tool picked
// after the end (it may be the same one) and where that one goes. prepare opens the gates
// the tools need (it runs once the frame is free).
inline constexpr int kOnBoard = -1;
template <class Probe>
struct DragRow {
    const char* name;
    int tool;
    stagekit::Vec2 over; // canvas
    int next;            // the next tool's tray button
    stagekit::Vec2 nextOver;
    void (*prepare)(Probe&) = nullptr;
    stagekit::Vec2 (*start)(Probe&) = nullptr; // design points
};

template <class Fixture>
class InterruptedDrag : public Fixture {
protected:
    // Paused frames spent in the background.
    static constexpr int kAwayFrames = 30;
    // Moves of each drag, one frame apart.
    static constexpr int kMoves = 6;
    // Seconds after an end by which every put-back has glided home and given the tray back
    // (the x-ray plate's slide and the wait after it are the longest).
    static constexpr float kSettle = 1.2f;

    // Ends finger id's touch at its last point p in the given way.
    void endDrag(DragEnd end, stagekit::Vec2 p, int id = 0) {
        switch (end) {
        case DragEnd::Release:
            this->touchUp(p, id);
            break;
        case DragEnd::Cancel:
            this->touchCancel(id);
            break;
        case DragEnd::Background:
            // The application's own hooks: the fingers are taken away with the app, the game
            // pauses, and the frames drawn meanwhile move nothing.
            app_.applicationDidEnterBackground();
            this->frames(kAwayFrames);
            app_.applicationWillEnterForeground();
            break;
        }
        this->step();
    }

    // The finger goes down at from and moves in kMoves steps to to (design points).
    void dragTo(stagekit::Vec2 from, stagekit::Vec2 to) {
        this->touchDown(from);
        this->step();
        for (int i = 1; i <= kMoves; ++i) {
            this->touchMove(from + (to - from) * (static_cast<float>(i) / kMoves));
            this->step();
        }
    }

    // The design point of a tray button on its shown page.
    stagekit::Vec2 buttonPoint(int button) const {
        return this->phase->tray.at(static_cast<std::size_t>(button)).button.menu->getPosition();
    }

    // Turns the tray to the page of the tray button (the pages before it marked done).
    void showPageOf(int button) {
        const int page = this->phase->tray.at(static_cast<std::size_t>(button)).slots[0].page;
        while (this->phase->toolPage < page) {
            this->finishPage(this->phase->toolPage);
            this->tap(kNextArrow);
            this->advance(1.1f);
        }
    }

    // The scene's own account: a tool held, the frame frozen, the Next button shown, the
    // first tray button's menu enabled, and the self-check's verdict.
    std::string stateLine() const {
        auto& p = *this->phase;
        return std::string("held ") + (p.toolHeld() ? "1" : "0") + " frozen " +
               (p.frameFrozen() ? "1" : "0") + " next " +
               (p.nextButton.menu->isVisible() ? "1" : "0") + " tray " +
               (p.tray.at(0).button.menu->isEnabled() ? "1" : "0") + " stuck '" + p.stuckReason() +
               "'";
    }

    DragMoment moment() const { return {stateLine(), readFrame()}; }

    // The frame drawn last.
    static std::vector<std::uint8_t> readFrame() {
        const stagekit::Size size = stagekit::Director::getInstance()->getFrameSize();
        const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 4));
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, Fixture::context()->defaultFramebuffer());
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        return pixels;
    }

    // Plays a row from a fresh scene with the drag ended the given way: the moments at the
    // end of the drag, 1.2 s after the end, in the middle of the next tool's drag, and 1.2 s
    // after its lift.
    template <class Probe>
    std::vector<DragMoment> play(const DragRow<Probe>& row, DragEnd end) {
        // Every play's scene replaces a running one (the first scene of a test would start a
        // frame earlier than a replacing one).
        if (!this->runningScene()) {
            this->runScene(stagekit::Scene::create());
            this->step();
        }
        freshScene();
        // Held for the play: a drag that left the scene fails the expectations, not the test.
        const stagekit::Ref<Probe> keep(this->phase);
        Probe& p = *this->phase;
        if (row.prepare) {
            // What the gates opened may still be coming in (a closing viewer, a slide).
            row.prepare(p);
            this->advance(kSettle);
        }
        std::vector<DragMoment> moments;
        const stagekit::Vec2 over = canvas::toDesign(row.over.x, row.over.y);
        stagekit::Vec2 from;
        if (row.tool == kOnBoard) {
            from = row.start(p);
        } else {
            showPageOf(row.tool);
            from = buttonPoint(row.tool);
        }
        dragTo(from, over);
        moments.push_back(moment());
        endDrag(end, over);
        this->advance(kSettle);
        moments.push_back(moment());
        const stagekit::Vec2 nextOver = canvas::toDesign(row.nextOver.x, row.nextOver.y);
        showPageOf(row.next);
        dragTo(buttonPoint(row.next), nextOver);
        moments.push_back(moment());
        this->touchUp(nextOver);
        this->advance(kSettle);
        moments.push_back(moment());
        return moments;
    }

    // Every row: the lifted drag frees the tray and the next tool works (held in the finger
    // during its drag, put back after); the cancelled and the interrupted drag give the same
    // account and draw the same frames at every moment.
    template <class Probe>
    void expectEndingsAlike(const std::vector<DragRow<Probe>>& rows) {
        for (const DragRow<Probe>& row : rows) {
            SCOPED_TRACE(row.name);
            const std::vector<DragMoment> lifted = play(row, DragEnd::Release);
            const std::string free = "held 0 frozen 0 next 1 tray 1 stuck ''";
            EXPECT_NE(lifted[0].state.find("held 1"), std::string::npos) << "in the finger";
            EXPECT_EQ(lifted[1].state, free) << "after the lift";
            EXPECT_EQ(lifted[2].state.substr(0, 16), "held 1 frozen 1 ") << "the next tool";
            EXPECT_EQ(lifted[3].state, free) << "after the next tool's lift";
            for (DragEnd end : {DragEnd::Cancel, DragEnd::Background}) {
                SCOPED_TRACE(dragEndName(end));
                const std::vector<DragMoment> other = play(row, end);
                for (std::size_t m = 0; m < lifted.size(); ++m) {
                    SCOPED_TRACE("moment " + std::to_string(m + 1));
                    EXPECT_EQ(other[m].state, lifted[m].state);
                    EXPECT_EQ(differingPixels(other[m].frame, lifted[m].frame), 0);
                }
            }
        }
    }

    static int differingPixels(const std::vector<std::uint8_t>& a,
                               const std::vector<std::uint8_t>& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (std::size_t i = 0; i < a.size(); i += 4)
            if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++n;
        return n;
    }

    // A fresh scene from the same random numbers as every other play, its frame free.
    virtual void freshScene() = 0;
    // Enough scripted numbers for a whole play (the layout's first, then zeros).
    static std::vector<std::uint32_t> playRandoms(std::vector<std::uint32_t> first = {}) {
        first.resize(200000, 0);
        return first;
    }

private:
    GameApp app_;
};

} // namespace treatment_test
