#pragma once
// Decodes a sound file (M4A/AAC, MP3 or anything else FFmpeg reads) into the mixer's format.

#include "services/audio/Pcm.hpp"

#include <optional>
#include <string>

namespace stagekit::audio {

// Sound effects are short; anything longer than this is cut off (with a log line) so that a
// wrong file cannot fill the memory.
inline constexpr std::size_t kMaxDecodedFrames = std::size_t{120} * kSampleRate;

// The decoded file, or nothing with the reason in error.
std::optional<Pcm> decodeFile(const std::string& path, std::string& error,
                              std::size_t maxFrames = kMaxDecodedFrames);

} // namespace stagekit::audio
