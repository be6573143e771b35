#pragma once
// The one function of the audio decoder module (libstagekit_audio_decoder.so): FFmpeg and the
// hundred libraries it brings are loaded when the first sound needs them, not when a program
// of the engine starts.

#include "services/audio/Pcm.hpp"

#include <cstddef>
#include <string>

namespace stagekit::audio {

// Decodes path into *out (at most maxFrames frames); false with the reason in *error.
// *cutOff tells that the file was longer and its end was dropped.
using DecodeEntry = bool (*)(const char* path, std::size_t maxFrames, Pcm* out, std::string* error,
                             bool* cutOff);
inline constexpr const char* kDecodeEntryName = "stagekit_audio_decode";

} // namespace stagekit::audio
