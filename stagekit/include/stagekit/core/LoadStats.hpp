#pragma once
// LoadStats: where the engine's loading time goes, for the launch and frame benchmarks:
// decoding pictures, decoding sounds and starting the audio device. Loading may happen on
// any thread; the totals are atomic. Nothing in the game reads them.

#include <cstdint>

namespace stagekit {

class LoadStats {
public:
    // Picture: decoding one on the caller's thread (Image::createWithFile); PictureDecode: on
    // a decoding thread (the texture cache's pictures); PictureWait: the main thread waiting
    // at a texture's first use for its picture to be decoded; Sound: decoding a sound on the
    // thread that plays it; AudioStart: the audio back end's start (its own thread: decoder
    // module and device); SoundDecode: decoding a sound asked for ahead of its play, on the
    // back end's thread; SoundWait: a play waiting for that thread to finish its sound.
    enum class Kind {
        Picture,
        PictureDecode,
        PictureWait,
        Sound,
        AudioStart,
        SoundDecode,
        SoundWait
    };
    static constexpr int kKinds = static_cast<int>(Kind::SoundWait) + 1;

    // Adds one load of the kind that took micros microseconds.
    static void add(Kind kind, std::int64_t micros);
    // The total time and the number of loads of the kind since the start (or the last reset).
    static std::int64_t micros(Kind kind);
    static int count(Kind kind);
    static void reset();

    // Adds the time from its making to its end as one load of the kind.
    class Scope {
    public:
        explicit Scope(Kind kind);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Kind kind_;
        std::int64_t start_;
    };
};

} // namespace stagekit
