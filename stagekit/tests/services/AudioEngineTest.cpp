/*
 * Checks sound playback from the engine's public calls down to the samples. The first tests drive
 * AudioEngine against a recording back end, reached through the fixture's audio pointer, and
 * compare ids, log lines and the recorded calls. The next ones take the mixer and the decoder by
 * themselves, feeding small known buffers or generated WAV files and checking the numbers that
 * come out. The last ones put the real back end under the engine, once without a device and once
 * writing to disk. Resetting the Director replaces the engine, so a test that does so must install
 * its back end again.
 */
#include "ServicesFixture.hpp"
#include "WavFile.hpp"
#include "services/audio/AudioDecoder.hpp"
#include "services/audio/Mixer.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/testing/DiskRecording.hpp"

#include <cmath>
#include <cstring>
#include <fstream>
#include <set>

namespace stagekit::services_test {
namespace {

using Op = RecordingAudioBackend::Op;
using Call = RecordingAudioBackend::Call;

class AudioEngineTest : public ServicesFixture {
protected:
    // The base set-up goes first, as it prepares the place where assets are written. The two
    // strings keep the full paths, because the back end is handed those and not the short names
    // given to the engine.
    void SetUp() override {
        ServicesFixture::SetUp();
        button = writeAsset("Button.m4a", "sound");
        ice = writeAsset("Ice.m4a", "sound");
    }
    // The instance is looked up at every call, since a Director reset makes a new engine and a
    // pointer kept from before would dangle.
    AudioEngine* engine() { return AudioEngine::getInstance(); }
    std::string button, ice;
};

TEST_F(AudioEngineTest, IdsAreUniqueNonZeroAndSurviveAnEngineReset) {
    // A set drops duplicates, so ten plays that leave ten members prove that no id came twice,
    // across the reset as well.
    std::set<unsigned> ids;
    for (int i = 0; i < 5; ++i) ids.insert(engine()->playEffect("Button.m4a"));
    Director::reset(); // a new audio engine: ids still never repeat
    // The new engine does not have the fixture's recorder, so it gets one of its own before it
    // plays anything.
    engine()->setBackend(std::make_unique<RecordingAudioBackend>());
    for (int i = 0; i < 5; ++i) ids.insert(engine()->playEffect("Button.m4a"));
    EXPECT_EQ(ids.size(), 10u);
    EXPECT_EQ(ids.count(0), 0u);
}

TEST_F(AudioEngineTest, AnInstalledDefaultFactoryOutlivesEngineResets) {
    int made = 0;
    AudioEngine::setDefaultBackendFactory([&made] {
        ++made;
        return std::make_unique<RecordingAudioBackend>();
    });
    Director::reset();
    // Asking for the back end makes the engine build it through the factory, the first of the two
    // expected calls. The play after the second reset causes the other.
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(engine()->backend()), nullptr);
    Director::reset();
    engine()->playEffect("Button.m4a");
    EXPECT_EQ(made, 2);
    // The factory holds a reference to the local counter, so it has to be taken out before this
    // function returns; a later engine would otherwise write to a dead variable.
    AudioEngine::setDefaultBackendFactory({});
}

TEST_F(AudioEngineTest, SeveralEffectsPlayAtOnceAndStopByIdOrAll) {
    const unsigned a = engine()->playEffect("Button.m4a");
    // Ice is started as a loop so that the recorded calls show the loop flag both set and unset.
    const unsigned b = engine()->playEffect("Ice.m4a", true);
    const unsigned c = engine()->playEffect("Button.m4a");
    EXPECT_EQ(audio->playing(), (std::set<unsigned>{a, b, c}));
    engine()->stopEffect(b);
    EXPECT_EQ(audio->playing(), (std::set<unsigned>{a, c}));
    engine()->stopAllEffects();
    EXPECT_TRUE(audio->playing().empty());

    // The fields run operation, path, id, loop flag and volume value. Stops carry no path, and a
    // stop of everything has id 0 because it names no single sound.
    const std::vector<Call> expected = {{Op::Play, button, a, false, 0, true},
                                        {Op::Play, ice, b, true, 0, true},
                                        {Op::Play, button, c, false, 0, true},
                                        {Op::Stop, {}, b, false, 0, true},
                                        {Op::StopAll, {}, 0, false, 0, true}};
    // The first two calls are the volumes handed over when the recorder was installed.
    ASSERT_EQ(audio->calls().size(), expected.size() + 2);
    // The size check just before ends the test on a short list, so stepping two calls past the
    // beginning cannot run over the end.
    EXPECT_EQ(std::vector<Call>(audio->calls().begin() + 2, audio->calls().end()), expected);
}

TEST_F(AudioEngineTest, LoopsPlayUntilStoppedOneShotsEnd) {
    const unsigned loop = engine()->playEffect("Ice.m4a", true);
    const unsigned once = engine()->playEffect("Button.m4a", false);
    // The recorder plays nothing in real time; finish() stands for the sound reaching its end. A
    // loop has no end, so the call leaves it playing, while the one-shot drops out.
    audio->finish(loop);
    audio->finish(once);
    EXPECT_EQ(audio->playing(), (std::set<unsigned>{loop}));
}

TEST_F(AudioEngineTest, StoppingZeroUnknownOrFinishedIdsDoesNothingHarmful) {
    const unsigned playing = engine()->playEffect("Ice.m4a", true);
    const unsigned finished = engine()->playEffect("Button.m4a");
    audio->finish(finished);
    // Three ids that match no playing sound: the one that means failure, one whose sound is over,
    // and one never handed out. The loop started first must survive them all.
    engine()->stopEffect(0);
    engine()->stopEffect(finished);
    engine()->stopEffect(987654u);
    EXPECT_EQ(audio->playing(), (std::set<unsigned>{playing}));
    // 0 never reaches the back end.
    for (const Call& call : audio->calls()) EXPECT_FALSE(call.op == Op::Stop && call.id == 0);
}

// One volume as the caller gives it and the value that must be both read back and passed on.
struct VolumeCase {
    const char* name;
    float given;
    float effective;
};

class AudioVolumeTest : public AudioEngineTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(AudioVolumeTest, VolumesAreLimitedToZeroToOne) {
    // Effects are set before music, and the checks on the last two recorded calls rely on that
    // order.
    engine()->setEffectsVolume(GetParam().given);
    engine()->setBackgroundMusicVolume(GetParam().given);
    // Exact comparison is fine: 0, 0.25 and 1 have exact float values. It also catches a NaN that
    // slips through, since NaN equals nothing, not even itself.
    EXPECT_EQ(engine()->getEffectsVolume(), GetParam().effective);
    EXPECT_EQ(engine()->getBackgroundMusicVolume(), GetParam().effective);
    const auto& calls = audio->calls();
    // Indexing from the end needs at least two calls; with fewer, the unsigned subtraction would
    // wrap round.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2],
              (Call{Op::EffectsVolume, {}, 0, false, GetParam().effective, true}));
    EXPECT_EQ(calls.back(), (Call{Op::MusicVolume, {}, 0, false, GetParam().effective, true}));
}

// The rows cover both limits, a value between them and one beyond each. NaN needs its own row
// because every ordered comparison with it is false, so a simple clamp would hand it on unchanged.
INSTANTIATE_TEST_SUITE_P(
    Volumes, AudioVolumeTest,
    ::testing::Values(VolumeCase{"Ten", 10.0f, 1.0f}, VolumeCase{"One", 1.0f, 1.0f},
                      VolumeCase{"Quarter", 0.25f, 0.25f}, VolumeCase{"Zero", 0.0f, 0.0f},
                      VolumeCase{"Negative", -3.0f, 0.0f}, VolumeCase{"NaN", NAN, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioEngineTest, AMissingFileLogsAndGivesIdZero) {
    EXPECT_EQ(engine()->playEffect("no such sound.m4a"), 0u);
    EXPECT_TRUE(logged("audio: cannot play effect no such sound.m4a"));
    EXPECT_TRUE(audio->playing().empty());
    // Preloading the same name logs a line of its own, with its own wording, and does not add to
    // the play count checked below.
    engine()->preloadEffect("no such sound.m4a");
    EXPECT_TRUE(logged("audio: cannot preload effect no such sound.m4a"));
    EXPECT_EQ(audio->playCount("no such sound.m4a"), 1); // the request is still recorded
}

// The game plays the same sounds again and again: a missing one is said once, not at every
// play; once it plays, a later failure is news again.
TEST_F(AudioEngineTest, AMissingSoundIsSaidOnceHoweverOftenItIsPlayed) {
    // The log is counted by file name, so a repeat in any wording would show up in the count.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(engine()->playEffect("gone.m4a"), 0u);
    EXPECT_EQ(countLogged("gone.m4a"), 1);
    EXPECT_EQ(audio->playCount("gone.m4a"), 4) << "every play is still tried";
    // An empty file is enough for the recorder to give an id. This success is what makes the
    // engine forget that it has already reported the name.
    const std::string path = writeAsset("gone.m4a", "");
    EXPECT_NE(engine()->playEffect("gone.m4a"), 0u);
    // With the file gone again, two more failing plays add just one line, which brings the total
    // from 1 to 2.
    std::filesystem::remove(path);
    engine()->playEffect("gone.m4a");
    engine()->playEffect("gone.m4a");
    EXPECT_EQ(countLogged("gone.m4a"), 2);
}

TEST_F(AudioEngineTest, PreloadAndUnloadReachTheBackEndWithFullPaths) {
    engine()->preloadEffect("Button.m4a");
    engine()->unloadEffect("Button.m4a");
    const auto& calls = audio->calls();
    // Preload and unload are the last two calls, so they are read from the end, whatever was
    // recorded during set-up.
    EXPECT_EQ(calls[calls.size() - 2], (Call{Op::Preload, button, 0, false, 0, true}));
    EXPECT_EQ(calls.back(), (Call{Op::Unload, button, 0, false, 0, true}));
}

// --- the real back end's parts -----------------------------------------------------------

std::shared_ptr<const audio::Pcm> ramp(std::size_t frames) {
    auto pcm = std::make_shared<audio::Pcm>();
    // Samples are interleaved, left then right. Frame i holds (i + 1) / 100 on the left and its
    // negative on the right, so ramp(3) has 0.01, 0.02, 0.03 on the left. Starting at 1 keeps the
    // first frame apart from silence, and each value tells which frame it came from.
    for (std::size_t i = 0; i < frames; ++i) {
        pcm->samples.push_back(static_cast<float>(i + 1) / 100.0f);
        pcm->samples.push_back(-static_cast<float>(i + 1) / 100.0f);
    }
    return pcm;
}

TEST(MixerTest, ALoopContinuesWithoutAGapAcrossBuffers) {
    audio::Mixer mixer;
    mixer.add(1, ramp(3), true);
    // Seven frames do not divide by the loop's three, so the three buffers begin at loop frames 0,
    // 1 and 2. The wrap is thus tested at each position, and a position lost between calls would
    // show.
    std::vector<float> out(2 * 7);
    std::vector<float> left;
    for (int buffer = 0; buffer < 3; ++buffer) {
        mixer.mix(out.data(), 7);
        for (int i = 0; i < 7; ++i) left.push_back(out[2 * i]);
    }
    for (std::size_t i = 0; i < left.size(); ++i)
        EXPECT_FLOAT_EQ(left[i], audio::Mixer::kHeadroom * static_cast<float>(i % 3 + 1) / 100.0f)
            << "frame " << i;
    EXPECT_TRUE(mixer.isPlaying(1));
}

// Voice 1 lasts two frames and voice 2 four. Frame 0 adds 0.01 from each, while frame 2, whose
// left sample is out[4], has only the 0.03 of voice 2.
TEST(MixerTest, OneShotsEndEffectsAddUpAndVolumeAndHeadroomScaleTheSum) {
    constexpr float h = audio::Mixer::kHeadroom;
    audio::Mixer mixer;
    mixer.add(1, ramp(2), false);
    mixer.add(2, ramp(4), false);
    mixer.setVolume(0.5f);
    std::vector<float> out(2 * 4);
    mixer.mix(out.data(), 4);
    EXPECT_FLOAT_EQ(out[0], (0.01f + 0.01f) * 0.5f * h);
    EXPECT_FLOAT_EQ(out[4], 0.03f * 0.5f * h); // voice 1 has ended
    EXPECT_FALSE(mixer.isPlaying(1));
    // The mix used up exactly the four frames of voice 2, and it must count as ended at once, not
    // at the next call.
    EXPECT_FALSE(mixer.isPlaying(2));
}

// Voices that overlap near full scale: below the knee the mix is the scaled sum exactly; above
// it the sum is rounded off, never reaching full scale and never flattening (a louder sum
// always gives a louder sample, so there is no run of equal samples at the top: no crackle).
TEST(MixerTest, OverlappingLoudVoicesAreRoundedOffBelowFullScale) {
    constexpr float h = audio::Mixer::kHeadroom;
    constexpr float knee = audio::Mixer::kKnee;
    // Rows must stay in order of rising sum, because the loop compares each result with the one
    // before. The second row is built to land on the knee: 2 * (knee / h / 2) * h = knee. The
    // linear flag marks sums that are not above it.
    const struct {
        const char* what;
        int voices;
        float each;
        bool linear;
    } cases[] = {
        {"one voice at full scale", 1, 1.0f, true},
        {"two voices whose sum reaches the knee", 2, knee / h / 2, true},
        {"two voices at full scale", 2, 1.0f, false},
        {"three voices at full scale", 3, 1.0f, false},
        {"every voice the mixer takes, at full scale", static_cast<int>(audio::Mixer::kMaxVoices),
         1.0f, false},
    };
    float previous = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto loud = std::make_shared<audio::Pcm>();
        // One stereo frame with opposite signs tests the positive and the negative side of the
        // curve in a single mix.
        loud->samples = {c.each, -c.each};
        audio::Mixer mixer;
        for (int v = 0; v < c.voices; ++v) mixer.add(static_cast<unsigned>(v + 1), loud, false);
        std::vector<float> out(2);
        mixer.mix(out.data(), 1);
        const float sum = static_cast<float>(c.voices) * c.each * h;
        if (c.linear) {
            EXPECT_FLOAT_EQ(out[0], sum);
        } else {
            // Above the knee the result must lie strictly between the knee and the plain sum:
            // rounded off, yet not pushed back into the straight part.
            EXPECT_LT(out[0], sum);
            EXPECT_GT(out[0], knee);
        }
        EXPECT_LT(out[0], 1.0f);
        EXPECT_EQ(out[1], -out[0]) << "both signs alike";
        EXPECT_GT(out[0], previous) << "louder sums stay louder";
        previous = out[0];
    }
    // The curve itself: continuous and with a continuous slope at the knee, rising all the way.
    const float eps = 1e-3f;
    // Below the knee the output equals the input, a slope of 1. The slope just above it is
    // measured over a short step and must be nearly the same, or the bend would be audible as
    // distortion.
    const float slope = (audio::Mixer::softLimit(knee + eps) - audio::Mixer::softLimit(knee)) / eps;
    EXPECT_NEAR(slope, 1, 0.01f) << "no corner where the straight line ends";
    float last = audio::Mixer::softLimit(knee);
    // The strict comparison at each step of 0.01 catches a stretch where neighbouring inputs give
    // the same output.
    for (float x = knee + 0.01f; x < 40; x += 0.01f) {
        const float y = audio::Mixer::softLimit(x);
        EXPECT_GT(y, last) << x;
        EXPECT_LT(y, 1.0f) << x;
        last = y;
    }
    // At huge inputs float rounding could bring the result to exactly 1, so only the strict bounds
    // are checked this far out, for both signs.
    EXPECT_LT(audio::Mixer::softLimit(1e6f), 1.0f);
    EXPECT_GT(audio::Mixer::softLimit(-1e6f), -1.0f);
}

TEST(MixerTest, StopEndsOneVoiceAndTheMixerRefusesBeyondItsLimit) {
    audio::Mixer mixer;
    // Loops fill every slot. The next add must return false, and stopping one voice must lower the
    // count straight away, with no mix in between.
    for (unsigned id = 1; id <= audio::Mixer::kMaxVoices; ++id)
        EXPECT_TRUE(mixer.add(id, ramp(8), true));
    EXPECT_FALSE(mixer.add(999, ramp(8), true));
    mixer.stop(5);
    EXPECT_FALSE(mixer.isPlaying(5));
    EXPECT_EQ(mixer.voiceCount(), audio::Mixer::kMaxVoices - 1);
}

TEST_F(AudioEngineTest, TheDecoderResamplesToStereoAtTheMixerRateAndBoundsTheLength) {
    // The empty asset only provides a path in the fixture's directory; writeWav then fills the
    // file with a real tone.
    const std::string wav = writeAsset("tone.wav", "");
    writeWav(wav, 8000, 8000); // one second
    std::string error;
    auto pcm = audio::decodeFile(wav, error);
    ASSERT_TRUE(pcm) << error;
    // One second at 8000 Hz must become about one second's worth of frames at the mixer's rate.
    // The one percent leaves room for what the resampler adds or drops at the ends.
    EXPECT_NEAR(static_cast<double>(pcm->frames()), audio::kSampleRate, audio::kSampleRate * 0.01);
    // Mono is spread to both channels.
    float peak = 0;
    for (std::size_t i = 0; i < pcm->frames(); ++i) {
        EXPECT_FLOAT_EQ(pcm->samples[2 * i], pcm->samples[2 * i + 1]);
        peak = std::max(peak, std::fabs(pcm->samples[2 * i]));
    }
    // The expected peak is 8000 / 32768, about 0.244 of 16-bit full scale. The wide tolerance
    // allows for the resampler, whose output points need not fall on the crest of the wave.
    EXPECT_NEAR(peak, 8000.0 / 32768, 0.05);

    // The third argument caps the decoded length in frames. The full tone is far longer, so the
    // result must be cut to exactly 1000.
    auto cut = audio::decodeFile(wav, error, 1000);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->frames(), 1000u);
}

TEST_F(AudioEngineTest, TheDecoderRejectsMissingAndNonAudioFiles) {
    std::string error;
    EXPECT_FALSE(audio::decodeFile(dataPath("missing.m4a"), error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
    // This file opens but holds only the letter x, so the failure has to come from decoding and
    // not from a missing path.
    EXPECT_FALSE(audio::decodeFile(writeAsset("text.mp3", std::string(4096, 'x')), error));
}

// The game's own sounds (generated into the build's asset directory) decode.
TEST(GameSoundFilesTest, M4aAndMp3EffectsDecode) {
    const std::string dir = STAGEKIT_BUILD_ASSET_DIR;
    for (const char* name : {"Button.m4a", "other button.mp3"}) {
        const std::string path = dir + "/" + name;
        // A skip leaves the whole test, so when the first file is missing the second is not tried
        // either.
        if (!FileUtils::isFileExist(path)) GTEST_SKIP() << "the assets are not built: " << path;
        std::string error;
        auto pcm = audio::decodeFile(path, error);
        ASSERT_TRUE(pcm) << name << ": " << error;
        EXPECT_GT(pcm->frames(), 1000u) << name;
    }
}

// Sets an environment variable for the scope.
struct EnvOverride {
    EnvOverride(const char* n, const char* v) : name(n) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may no longer be valid afterwards. The comma keeps both assignments under the if.
        if (const char* old = std::getenv(n)) previous = old, had = true;
        setenv(n, v, 1);
    }
    // An unset variable and an empty one are different states, so the flag decides between putting
    // the old value back and removing the variable.
    ~EnvOverride() { had ? setenv(name, previous.c_str(), 1) : unsetenv(name); }
    // Only the pointer is kept, so the name must outlive the object; a string literal does.
    const char* name;
    std::string previous;
    bool had = false;
};

TEST_F(AudioEngineTest, WithoutAnAudioDeviceTheRealBackEndLogsAndEffectsStillGetIds) {
    const std::string wav = writeAsset("tone.wav", "");
    writeWav(wav, 8000, 800);
    // The variable has to be set before the back end starts, since SDL reads it when it picks a
    // driver, and it must still be set while the start runs on its own thread.
    EnvOverride driver("SDL_AUDIODRIVER", "no-such-driver");
    engine()->setBackend(AudioEngine::createDefaultBackend());
    // The back end starts on a thread of its own; the first sound waits for it and logs how
    // the start went.
    const unsigned id = engine()->playEffect("tone.wav", true);
    EXPECT_EQ(countLogged("audio: no audio device"), 1);
    EXPECT_NE(id, 0u);
    // With no device behind them, these calls need only return without trouble. The failing play
    // after them shows that decoding errors are still told apart from the missing device.
    engine()->setEffectsVolume(10.0f);
    engine()->stopEffect(id);
    engine()->stopAllEffects();
    EXPECT_EQ(engine()->playEffect("missing.m4a"), 0u);
    EXPECT_TRUE(logged("audio: cannot play effect missing.m4a"));
    // One line says it, with the back end's reason, however often it is played.
    engine()->playEffect("missing.m4a", true);
    EXPECT_EQ(countLogged("missing.m4a"), 1);
    EXPECT_EQ(countLogged("cannot decode"), 1);
}

// The real back end on SDL's disk writer mixes in step with the engine's clock: a sound is in
// the recording from the frame of the clock time it was played at, a stopped loop is gone from
// the frame of its stop, and nothing else is there.
TEST_F(AudioEngineTest, OnTheDiskWriterTheMixKeepsTheClocksTime) {
    const std::string wav = writeAsset("tone.wav", "");
    writeWav(wav, 8000, 1200); // 0.15 s, shorter than the loop's run: it wraps
    harness::DiskRecording recording(dataPath(""));
    // A stretch of silence comes first, so that the later check for the first sound can tell a
    // loop that starts too early.
    advance(0.1f);
    const std::int64_t looped = recording.frameNow();
    const unsigned loop = engine()->playEffect("tone.wav", true);
    // In 0.4 seconds the 0.15-second tone runs through twice and is stopped in its third round, so
    // the stop falls in the middle of the sound.
    advance(0.4f);
    const std::int64_t stopped = recording.frameNow();
    engine()->stopEffect(loop);
    // Seven frames of silence separate the stop from the next play, which gives the check for
    // leftovers of the loop a range of its own.
    frames(7);
    const std::int64_t once = recording.frameNow();
    engine()->playEffect("tone.wav");
    advance(0.5f);
    const std::int64_t end = recording.frameNow();
    audio = recording.finish();
    // The checks below read up to the end frame, so a recording that is too short stops the test
    // here.
    ASSERT_GE(recording.frames(), end);

    using Voice = harness::DiskRecording::Voice;
    // Each voice gives the file, the start frame, whether it loops and the frame of its stop. The
    // one-shot leaves the last two at their defaults and plays to its own end.
    const std::vector<Voice> heard = {{"tone.wav", looped, true, stopped}, {"tone.wav", once}};
    EXPECT_LT(recording.mismatch(1, end, heard), 1e-5f);
    EXPECT_EQ(recording.firstSound(1, end), looped) << "nothing before the loop";
    EXPECT_EQ(recording.peak(stopped, once), 0) << "the stopped loop is gone at once";
    EXPECT_GT(recording.peak(looped, stopped), 0.1f);
    EXPECT_EQ(recording.peak(once + recording.length("tone.wav"), end), 0);
    // One frame of the game later is another sound: the times are the frames'.
    const std::int64_t frame = harness::DiskRecording::kRate / 60;
    // This is the counter-check: with the loop moved by one game frame, the same measure must
    // report a clear difference. It proves that the tight match above is no accident of a measure
    // too coarse to notice timing.
    EXPECT_GT(
        recording.mismatch(
            1, end, {{"tone.wav", looped + frame, true, stopped + frame}, {"tone.wav", once}}),
        0.05f);
}

} // namespace
} // namespace stagekit::services_test
