/*
 * Runs the small germs' rocking and the blast that replaces a killed one. The rocking turns are
 * relative, so homeAndRock clears the old actions and the rotation before it starts new ones. The
 * blast is timed by matching delays on two sprites, with no callback between them.
 */
#include "treatment/SmallGerms.hpp"

#include "kit/NUVActions.hpp"
#include "kit/NUVArray.hpp"
#include "kit/NUVFrameAnimation.hpp"
#include "kit/NUVString.hpp"
#include "treatment/BoardMotion.hpp"

#include "stagekit/render/Sprite.hpp"

using namespace stagekit;

namespace {

// Each picture's two turns per rocking cycle (degrees, relative).
constexpr Vec2 kTurns[3] = {{-60, 90}, {60, -60}, {90, -90}};

// A killed germ goes 0.2 s after the hit; its blast then plays at 0.1 s a frame.
constexpr float kGone = 0.2f;
constexpr float kBlastFrame = 0.1f;

} // namespace

void SmallGerms::rock(Sprite* germ, int picture) {
    // The picture number must be 1 to 3; any other value reads outside the table.
    const Vec2 turns = kTurns[picture - 1];
    germ->runAction(BoardMotion::rock(turns.x, turns.y));
}

void SmallGerms::homeAndRock(std::initializer_list<Rocking> germs) {
    for (const Rocking& g : germs) {
        g.at.germ->stopAllActions();
        g.at.germ->setPosition(g.at.home);
        g.at.germ->setRotation(0);
    }
    // A second loop, so that no germ starts rocking before all of them are home.
    for (const Rocking& g : germs) rock(g.at.germ, g.picture);
}

void SmallGerms::blast(Sprite* germ, Sprite* blast, Color3B tint) {
    auto* frames = new NUVArray(); // auto-released
    for (int f = 1; f <= 5; ++f)
        // asset-range: "gems_blast_%d.png" 1-5
        frames->setObject(NUVString::stringWithFormat("gems_blast_%d.png", f));
    blast->setColor(tint);
    // The germ's rocking is not stopped here; it goes on until the hide.
    germ->runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kGone),
                                               NUVHide::create(), nullptr));
    // The same delay as the germ's, so the first frame follows its hiding. Five frames of 0.1 s
    // end about 0.7 s after the hit.
    blast->runAction(NUVSequence::applySequence(NUVDelayTime::applyDelayTime(kGone),
                                                NUVFrameAnimation::applyFrame(kBlastFrame, frames),
                                                nullptr));
}
