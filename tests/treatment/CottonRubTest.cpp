// The cotton's sounds on the blood, shared by the three scenes: the giggle once a hold, one rub
// loop at a time, and a stop only of a loop that sounds (the id kept from an earlier rub may
// belong to another sound by then). One timeline of calls with what the audio heard after each.

#include "treatment/CottonRub.hpp"

#include "stagekit/core/FileUtils.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

using namespace stagekit;

namespace {

struct Rub {
    std::uint8_t giggled = 0;
    std::uint8_t loopOn = 0;
    unsigned loopId = 0;
};

struct Step {
    const char* what;
    void (*run)(Rub&);
    // What the audio has heard so far: giggles, loops started, stops.
    int giggles;
    int loops;
    int stops;
    // The rub's loop is on after the step.
    bool loopOn;
};

const Step kTimeline[] = {
    {"a stop before any loop stops nothing", [](Rub& r) { CottonRub::stopLoop(r.loopOn, 7); }, 0, 0,
     0, false},
    {"the first touch giggles", [](Rub& r) { CottonRub::giggle(r.giggled); }, 1, 0, 0, false},
    {"and starts the loop", [](Rub& r) { CottonRub::startLoop(r.loopOn, r.loopId); }, 1, 1, 0,
     true},
    {"the next moves neither giggle nor loop again",
     [](Rub& r) {
         CottonRub::giggle(r.giggled);
         CottonRub::startLoop(r.loopOn, r.loopId);
     },
     1, 1, 0, true},
    {"off the blood the loop stops", [](Rub& r) { CottonRub::stopLoop(r.loopOn, r.loopId); }, 1, 1,
     1, false},
    {"a second stop stops nothing", [](Rub& r) { CottonRub::stopLoop(r.loopOn, r.loopId); }, 1, 1,
     1, false},
    {"back on the blood: the loop again, no giggle",
     [](Rub& r) {
         CottonRub::giggle(r.giggled);
         CottonRub::startLoop(r.loopOn, r.loopId);
     },
     1, 2, 1, true},
};

TEST(CottonRubTest, GigglesOnceLoopsOnceAndStopsOnlyWhatSounds) {
    FileUtils::setAssetDirectory(std::string(MENDORA_ASSET_DIR) + "/");
    auto backend = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend* audio = backend.get();
    AudioEngine::getInstance()->setBackend(std::move(backend));
    Rub rub;
    for (const Step& step : kTimeline) {
        SCOPED_TRACE(step.what);
        step.run(rub);
        EXPECT_EQ(audio->playCount("you ticklis.m4a"), step.giggles);
        EXPECT_EQ(audio->playCount("Laugh.m4a"), step.giggles);
        EXPECT_EQ(audio->playCount("Cotton.m4a"), step.loops);
        int stops = 0;
        for (const RecordingAudioBackend::Call& call : audio->calls())
            if (call.op == RecordingAudioBackend::Op::Stop) ++stops;
        EXPECT_EQ(stops, step.stops);
        EXPECT_EQ(rub.loopOn != 0, step.loopOn);
    }
    AudioEngine::getInstance()->setBackend(std::make_unique<RecordingAudioBackend>());
    FileUtils::reset();
}

} // namespace
