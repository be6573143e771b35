/*
 * Records the engine's mix through SDL's disk audio driver and hands it back as stereo float
 * frames for tests to measure. The constructor redirects audio by environment variables, installs
 * the default back end and plays a marker click. finish() swaps that back end out, restores the
 * environment and loads the raw file from the click onward. Only then does samples_ hold anything,
 * so the sample queries belong after it. mismatch() goes further and rebuilds the expected mix
 * from the decoded source files.
 */
#include "stagekit/testing/DiskRecording.hpp"

#include "services/audio/AudioDecoder.hpp"
#include "services/audio/Mixer.hpp"
#include "stagekit/core/Clock.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/services/AudioEngine.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace stagekit::harness {

namespace {

// A stereo 16-bit WAV file whose first frame is half scale and the rest silent: the click that
// marks the recording's frame 0.
void writeClick(const std::string& path) {
    const std::vector<std::int16_t> samples = {16384, 16384, 0, 0, 0, 0, 0, 0};
    std::ofstream o(path, std::ios::binary);
    const auto u32 = [&o](std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&o](std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    o.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 36 bytes of header follow, then the data. Eight
    // samples make 16 data bytes, so 52 is written.
    u32(36 + bytes);
    o.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(2); // stereo
    u32(DiskRecording::kRate);
    // Bytes per second: a frame is two channels of two bytes, hence 4.
    u32(DiskRecording::kRate * 4);
    u16(4);
    u16(16);
    o.write("data", 4);
    u32(bytes);
    o.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

} // namespace

DiskRecording::DiskRecording(const std::string& directory)
    : rawPath_(directory + "/mix.raw"), clickPath_(directory + "/frame-zero-click.wav") {
    writeClick(clickPath_);
    // The writer as fast as the mix is made: no real-time pause between its buffers.
    const std::pair<const char*, std::string> environment[] = {
        {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", rawPath_}, {"SDL_DISKAUDIODELAY", "0"}};
    for (const auto& [name, value] : environment) {
        const char* old = std::getenv(name);
        // The old value is copied before setenv can invalidate the pointer. An empty optional
        // marks a variable that was not set, so that finish() removes it rather than leaving it
        // blank.
        savedEnvironment_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }
    AudioEngine* engine = AudioEngine::getInstance();
    startMicros_ = Clock::nowMicros();
    // The back end reads the clock as it is made: its frame 0 is this moment.
    engine->setBackend(AudioEngine::createDefaultBackend());
    // mismatch() sums voices with no volume factor, so effects have to play at full level.
    engine->setEffectsVolume(1);
    EXPECT_NE(engine->playEffect(clickPath_), 0u) << "the recording's click could not be played";
}

DiskRecording::~DiskRecording() {
    // Restores the environment and replaces the back end even when a test ends early; after an
    // explicit finish() this does nothing.
    finish();
}

std::int64_t DiskRecording::frameAt(std::int64_t clockMicros) const {
    // Multiplies before dividing to keep the fraction: 500000 microseconds after the start gives
    // kRate / 2. A moment before the start gives a negative frame, or 0 when it is under a frame
    // away.
    return (clockMicros - startMicros_) * kRate / 1000000;
}

std::int64_t DiskRecording::frameNow() const {
    return frameAt(Clock::nowMicros());
}

RecordingAudioBackend* DiskRecording::finish() {
    // Only the first call returns the new back end; later ones return null.
    if (finished_) return nullptr;
    finished_ = true;
    auto recorder = std::make_unique<RecordingAudioBackend>();
    // Kept as a plain pointer because ownership moves to the engine on the next line.
    RecordingAudioBackend* installed = recorder.get();
    AudioEngine::getInstance()->setBackend(std::move(recorder));
    for (const auto& [name, value] : savedEnvironment_) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }

    std::ifstream in(rawPath_, std::ios::binary);
    std::vector<float> raw;
    float v = 0;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) raw.push_back(v);
    // The click is the first sound; the writer's silence before it is not the mix.
    const auto click = std::find_if(raw.begin(), raw.end(), [](float x) { return x != 0; });
    // Samples alternate left and right, so the click must start at an even index. An odd one means
    // its left sample was missing, and every later frame would have its channels swapped. On
    // failure samples_ stays empty.
    if (click == raw.end() || (click - raw.begin()) % 2 != 0) {
        ADD_FAILURE() << "no frame-zero click in the recording " << rawPath_ << " ("
                      << raw.size() / 2 << " frames)";
        return installed;
    }
    samples_.assign(click, raw.end());
    return installed;
}

float DiskRecording::sample(std::int64_t frame, int channel) const {
    // Frames outside the recording read as silence.
    if (frame < 0 || frame >= frames()) return 0;
    return samples_[static_cast<std::size_t>(frame * 2 + channel)];
}

float DiskRecording::peak(std::int64_t from, std::int64_t to) const {
    float loudest = 0;
    // The range excludes its end and is clipped to the recording; an empty one gives 0.
    for (std::int64_t f = std::max<std::int64_t>(from, 0); f < std::min(to, frames()); ++f)
        for (int c = 0; c < 2; ++c) loudest = std::max(loudest, std::fabs(sample(f, c)));
    return loudest;
}

std::int64_t DiskRecording::firstSound(std::int64_t from, std::int64_t to) const {
    for (std::int64_t f = std::max<std::int64_t>(from, 0); f < std::min(to, frames()); ++f)
        if (sample(f, 0) != 0 || sample(f, 1) != 0) return f;
    return -1;
}

// Decodes each file once. The samples sit behind a shared pointer, so the addresses mismatch()
// gathers stay good while more files are added. A failed decode is kept as an empty vector, which
// fails the test once and then counts as length 0.
const std::vector<float>& DiskRecording::decoded(const std::string& file) const {
    auto& slot = decoded_[file];
    if (!slot) {
        slot = std::make_shared<std::vector<float>>();
        std::string error;
        if (auto pcm = audio::decodeFile(FileUtils::fullPathForFilename(file), error))
            *slot = std::move(pcm->samples);
        else
            ADD_FAILURE() << "cannot decode " << file << ": " << error;
    }
    return *slot;
}

std::int64_t DiskRecording::length(const std::string& file) const {
    return static_cast<std::int64_t>(decoded(file).size() / 2);
}

float DiskRecording::mismatch(std::int64_t from, std::int64_t to,
                              const std::vector<Voice>& voices) const {
    // Infinity fails any finite tolerance, so a range that was not recorded cannot pass as a
    // match.
    if (from < 0 || to > frames()) return std::numeric_limits<float>::infinity();
    std::vector<Voice> all = voices;
    // The click is part of the recording too, so it joins the expected voices at frame 0.
    all.push_back({clickPath_, 0});
    std::vector<const std::vector<float>*> pcm;
    for (const Voice& v : all) pcm.push_back(&decoded(v.file));
    float worst = 0;
    for (std::int64_t f = from; f < to; ++f) {
        for (int c = 0; c < 2; ++c) {
            float sum = 0;
            for (std::size_t i = 0; i < all.size(); ++i) {
                const Voice& v = all[i];
                const auto n = static_cast<std::int64_t>(pcm[i]->size() / 2);
                // Skipping empty files also keeps the modulo below from dividing by zero.
                if (n == 0 || f < v.start || f >= v.end) continue;
                std::int64_t at = f - v.start;
                // With 100 frames starting at 50, frame 270 is 220 frames in: a loop reads frame
                // 20, a single play has ended.
                if (v.loop) at %= n;
                if (at >= n) continue;
                sum += (*pcm[i])[static_cast<std::size_t>(at * 2 + c)];
            }
            // Uses the mixer's own headroom and limiter, applied after summing, since limiting
            // each voice alone would give another result.
            const float expected = audio::Mixer::softLimit(sum * audio::Mixer::kHeadroom);
            worst = std::max(worst, std::fabs(sample(f, c) - expected));
        }
    }
    return worst;
}

} // namespace stagekit::harness
