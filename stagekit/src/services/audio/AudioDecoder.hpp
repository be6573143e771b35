#pragma once
// Decodes a sound file (M4A/AAC, MP3 or anything else FFmpeg reads) into the mixer's format,
// through the decoder module (DecoderEntry.hpp), which the first call loads.

#include "services/audio/Pcm.hpp"

#include <optional>
#include <string>

namespace stagekit::audio {

// Sound effects are short; anything longer than this is cut off (with a log line) so that a
// wrong file cannot fill the memory.
inline constexpr std::size_t kMaxDecodedFrames = std::size_t{120} * kSampleRate;

// Loads the decoder module now (any thread; the audio back end does it in the background);
// false with the reason in error when it cannot be loaded.
bool loadDecoder(std::string& error);
// The decoded file, or nothing with the reason in error. A file cut off at maxFrames is said
// in a log line, or, given cutOff (a thread that may not log), told there.
std::optional<Pcm> decodeFile(const std::string& path, std::string& error,
                              std::size_t maxFrames = kMaxDecodedFrames, bool* cutOff = nullptr);

} // namespace stagekit::audio
