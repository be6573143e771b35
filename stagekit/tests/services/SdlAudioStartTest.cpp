// The real audio back end's start, on its own thread: a back end let go while its start
// still runs returns at once and leaves the closing to the start, and the start leaves the
// process's SIGINT and SIGTERM alone.

#include "services/audio/SdlAudioBackend.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/testing/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <memory>
#include <string>

namespace stagekit::services_test {
namespace {

using audio::SdlAudioBackend;

bool defaultHandler(int signal) {
    struct sigaction action = {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

class SdlAudioStartTest : public harness::EngineFixture {
protected:
    void TearDown() override {
        SdlAudioBackend::setStartHook({});
        EngineFixture::TearDown();
    }
};

TEST_F(SdlAudioStartTest, ABackEndLetGoDuringItsStartDoesNotWaitForIt) {
    // The first start is held at its beginning until the test lets it on; had the back end's
    // destruction waited for it, the hold would have run out first.
    std::promise<void> entered, release, ended;
    std::shared_future<void> released = release.get_future().share();
    bool heldToTheEnd = false;
    SdlAudioBackend::setStartHook([&](const char* moment) {
        if (std::string(moment) == "begin") {
            entered.set_value();
            // Only a guard against a hang: the release comes as soon as the back end is gone.
            heldToTheEnd = released.wait_for(std::chrono::seconds(30)) != std::future_status::ready;
        } else {
            ended.set_value();
        }
    });
    auto backend = std::make_unique<SdlAudioBackend>();
    SdlAudioBackend::setStartHook({});
    entered.get_future().wait();
    EXPECT_TRUE(AudioEngine::startInFlight());
    backend.reset();
    release.set_value();
    EXPECT_FALSE(heldToTheEnd) << "the back end waited for its start";
    // The start goes on alone and closes what it opened; a new back end starts beside it.
    auto next = std::make_unique<SdlAudioBackend>();
    EXPECT_FALSE(next->preload("no-such-sound.m4a"));
    ended.get_future().wait();
    next.reset();
    EXPECT_FALSE(AudioEngine::startInFlight());
}

TEST_F(SdlAudioStartTest, TheStartLeavesTheProcesssStopSignalsAlone) {
    ASSERT_TRUE(defaultHandler(SIGINT));
    ASSERT_TRUE(defaultHandler(SIGTERM));
    auto backend = std::make_unique<SdlAudioBackend>();
    // The first call that needs the device waits for the whole start.
    backend->preload("no-such-sound.m4a");
    EXPECT_TRUE(defaultHandler(SIGINT));
    EXPECT_TRUE(defaultHandler(SIGTERM));
    backend.reset();
    EXPECT_TRUE(defaultHandler(SIGINT));
    EXPECT_TRUE(defaultHandler(SIGTERM));
}

} // namespace
} // namespace stagekit::services_test
