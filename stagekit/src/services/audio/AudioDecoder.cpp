#include "services/audio/AudioDecoder.hpp"

#include "services/audio/DecoderEntry.hpp"
#include "stagekit/core/Log.hpp"

#include <dlfcn.h>

#include <mutex>

namespace stagekit::audio {

namespace {
struct Module {
    DecodeEntry decode = nullptr;
    std::string error; // why it could not be loaded
};

// Loaded once, by whichever thread first needs it; kept for the rest of the process.
const Module& module() {
    static Module m;
    static std::once_flag once;
    std::call_once(once, [] {
        // The build puts the module at a known place; elsewhere the loader's search path
        // finds it.
        void* handle = dlopen(STAGEKIT_AUDIO_DECODER_PATH, RTLD_NOW | RTLD_LOCAL);
        if (!handle) handle = dlopen("libstagekit_audio_decoder.so", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            m.error = std::string("no audio decoder: ") + (why ? why : "not found");
            return;
        }
        m.decode = reinterpret_cast<DecodeEntry>(dlsym(handle, kDecodeEntryName));
        if (!m.decode) m.error = "no audio decoder: the module has no entry";
    });
    return m;
}
} // namespace

bool loadDecoder(std::string& error) {
    error = module().error;
    return module().decode != nullptr;
}

std::optional<Pcm> decodeFile(const std::string& path, std::string& error, std::size_t maxFrames,
                              bool* cutOffOut) {
    if (!loadDecoder(error)) return std::nullopt;
    Pcm pcm;
    bool cutOff = false;
    if (!module().decode(path.c_str(), maxFrames, &pcm, &error, &cutOff)) return std::nullopt;
    if (cutOffOut)
        *cutOffOut = cutOff;
    else if (cutOff)
        SKLOG("audio: %s is longer than an effect may be; cut off", path.c_str());
    return pcm;
}

} // namespace stagekit::audio
