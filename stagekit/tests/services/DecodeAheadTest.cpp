// Sounds decoded ahead of their first play, off the main thread: a play waits only for the
// one file it needs and only while that file is being decoded; a file still waiting behind
// another is decoded by the play itself; what the decoding gave (a failure, a cut-off) comes
// with the result; and on the real back end a sound played while its decoding runs is heard
// from the frame of its play.

#include "ServicesFixture.hpp"
#include "WavFile.hpp"
#include "services/audio/DecodeQueue.hpp"
#include "services/audio/SdlAudioBackend.hpp"
#include "stagekit/core/LoadStats.hpp"
#include "stagekit/testing/DiskRecording.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace stagekit::services_test {
namespace {

using audio::DecodeQueue;

// Yields until the condition holds (the other thread is bound to make it true).
template <class F>
void until(F condition) {
    while (!condition()) std::this_thread::yield();
}

// A decode function that gives a frames-long sound named after the file, holds "held" until
// a claim waits for it, and keeps the order of what it decoded.
class ScriptedDecodes {
public:
    DecodeQueue::Result operator()(const std::string& path) {
        {
            std::lock_guard<std::mutex> l(lock_);
            decoded_.push_back(path);
        }
        if (path == "held") {
            entered = true;
            until([&] {
                DecodeQueue* q = queue.load();
                return q && q->claimWaiting();
            });
        }
        DecodeQueue::Result out;
        if (path == "bad") {
            out.error = "not a sound";
            return out;
        }
        auto pcm = std::make_shared<audio::Pcm>();
        pcm->samples.assign(2 * (path.size() + 1), 0.5f);
        out.pcm = pcm;
        out.cutOff = path == "long";
        return out;
    }
    std::vector<std::string> decoded() {
        std::lock_guard<std::mutex> l(lock_);
        return decoded_;
    }
    std::atomic<bool> entered{false};
    std::atomic<DecodeQueue*> queue{nullptr};

private:
    std::mutex lock_;
    std::vector<std::string> decoded_;
};

// The queue with its worker thread, stopped and joined at the end of the scope.
struct Served {
    explicit Served(ScriptedDecodes& decodes)
        : queue([&decodes](const std::string& p) { return decodes(p); }) {
        decodes.queue = &queue;
        worker = std::thread([this] { queue.serve(); });
    }
    ~Served() {
        queue.stop();
        worker.join();
    }
    DecodeQueue queue;
    std::thread worker;
};

TEST(DecodeQueueTest, APlayWaitsOnlyForTheFileBeingDecodedAndTakesBackOneStillQueued) {
    ScriptedDecodes decodes;
    Served served(decodes);
    served.queue.request("held");
    served.queue.request("behind");
    until([&] { return decodes.entered.load(); });
    EXPECT_TRUE(served.queue.pending("behind"));
    // Behind a file being decoded: taken back at once for the caller to decode.
    EXPECT_FALSE(served.queue.claim("behind"));
    EXPECT_FALSE(served.queue.pending("behind"));
    // Being decoded: the claim waits for it (the decode goes on only once a claim waits).
    const int waits = LoadStats::count(LoadStats::Kind::SoundWait);
    const auto held = served.queue.claim("held");
    ASSERT_TRUE(held);
    ASSERT_TRUE(held->pcm);
    EXPECT_EQ(held->pcm->frames(), 5u);
    EXPECT_EQ(LoadStats::count(LoadStats::Kind::SoundWait), waits + 1);
    EXPECT_FALSE(served.queue.claim("held")) << "a result is handed out once";
    served.queue.request("after");
    until([&] { return !served.queue.pending("after"); });
    EXPECT_EQ(decodes.decoded(), (std::vector<std::string>{"held", "after"}))
        << "the file taken back is never decoded by the worker";
}

TEST(DecodeQueueTest, ResultsCarryFailuresAndCutOffsInTheOrderAsked) {
    ScriptedDecodes decodes;
    Served served(decodes);
    for (const char* path : {"bad", "long", "short", "short", "gone"}) served.queue.request(path);
    served.queue.forget("gone");
    until([&] { return !served.queue.pending("short"); });
    const auto bad = served.queue.claim("bad");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->pcm, nullptr);
    EXPECT_EQ(bad->error, "not a sound");
    const auto cut = served.queue.claim("long");
    ASSERT_TRUE(cut && cut->pcm);
    EXPECT_TRUE(cut->cutOff);
    const auto once = served.queue.claim("short");
    ASSERT_TRUE(once && once->pcm);
    EXPECT_FALSE(once->cutOff);
    EXPECT_FALSE(served.queue.claim("gone"));
    EXPECT_EQ(decodes.decoded(), (std::vector<std::string>{"bad", "long", "short"}))
        << "asked twice, decoded once; a forgotten file not at all";
}

class DecodeAheadTest : public ServicesFixture {
protected:
    void TearDown() override {
        audio::SdlAudioBackend::setDecodeHook({});
        ServicesFixture::TearDown();
    }
};

TEST_F(DecodeAheadTest, ASoundPlayedWhileItIsDecodedAheadIsHeardFromItsPlay) {
    const std::string first = writeAsset("first.wav", "");
    const std::string second = writeAsset("second.wav", "");
    writeWav(first, 8000, 1200);
    writeWav(second, 8000, 600);
    std::atomic<bool> firstBegun{false}, secondBegun{false};
    // The first file's decoding is held until the play that needs it waits for it.
    audio::SdlAudioBackend::setDecodeHook(
        [&](const std::string& path, const std::function<bool()>& playWaits) {
            if (path == first) {
                firstBegun = true;
                until(playWaits);
            }
            if (path == second) secondBegun = true;
        });
    harness::DiskRecording recording(dataPath(""));
    advance(0.1f);
    AudioEngine* engine = AudioEngine::getInstance();
    engine->preloadEffect("first.wav");
    engine->preloadEffect("second.wav");
    until([&] { return firstBegun.load(); });
    const int decodedHere = LoadStats::count(LoadStats::Kind::Sound);
    const int waits = LoadStats::count(LoadStats::Kind::SoundWait);
    const std::int64_t played = recording.frameNow();
    EXPECT_NE(engine->playEffect("first.wav"), 0u);
    EXPECT_EQ(LoadStats::count(LoadStats::Kind::SoundWait), waits + 1) << "it waited for it";
    advance(0.2f);
    until([&] { return secondBegun.load(); });
    const std::int64_t later = recording.frameNow();
    EXPECT_NE(engine->playEffect("second.wav"), 0u);
    EXPECT_EQ(LoadStats::count(LoadStats::Kind::Sound), decodedHere)
        << "neither was decoded on the main thread";
    advance(0.3f);
    const std::int64_t end = recording.frameNow();
    audio = recording.finish();
    using Voice = harness::DiskRecording::Voice;
    EXPECT_LT(recording.mismatch(1, end, {Voice{"first.wav", played}, Voice{"second.wav", later}}),
              1e-5f);
    EXPECT_EQ(recording.firstSound(1, end), played);
}

} // namespace
} // namespace stagekit::services_test
