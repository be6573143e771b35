// The audio decoder module: FFmpeg (libavformat, libavcodec, libswresample) turns a sound
// file into the mixer's format. Built as a module of its own that the services area loads on
// first use (DecoderEntry.hpp); it depends on nothing of the engine.

#include "services/audio/DecoderEntry.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <memory>
#include <optional>

namespace stagekit::audio {

namespace {

// These deleters let unique_ptr release each FFmpeg object on every return path. The FFmpeg calls
// take the address of a pointer to null it, which here is just the local copy.
struct FormatCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct SwrFreer {
    void operator()(SwrContext* c) const { swr_free(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Decodes one file into pcm_: packets are read, decoded to frames, then resampled and appended
// until the input ends or maxFrames_ is reached. Meant for a single run, since the result is moved
// out at the end.
class Decoder {
public:
    explicit Decoder(std::size_t maxFrames) : maxFrames_(maxFrames) {}

    // The samples, or nothing with the reason in error; cutOff when the end was dropped.
    std::optional<Pcm> run(const std::string& path, std::string& error, bool& cutOff) {
        AVFormatContext* raw = nullptr;
        if (int rc = avformat_open_input(&raw, path.c_str(), nullptr, nullptr); rc < 0) {
            error = "cannot open: " + avError(rc);
            return std::nullopt;
        }
        // Owned only from here: when opening fails, avformat_open_input has already freed the
        // context.
        format_.reset(raw);
        if (int rc = avformat_find_stream_info(format_.get(), nullptr); rc < 0) {
            error = "no stream information: " + avError(rc);
            return std::nullopt;
        }
        const AVCodec* codec = nullptr;
        stream_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (stream_ < 0 || !codec) {
            error = "no audio stream";
            return std::nullopt;
        }
        codec_.reset(avcodec_alloc_context3(codec));
        if (!codec_ ||
            avcodec_parameters_to_context(codec_.get(), format_->streams[stream_]->codecpar) < 0 ||
            avcodec_open2(codec_.get(), codec, nullptr) < 0) {
            error = "cannot open the decoder";
            return std::nullopt;
        }
        // Some files give a channel count but no layout, and the resampler needs to know which
        // channels it mixes. A default layout for that count is used, or mono when the count is
        // missing too.
        if (codec_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            const int channels =
                codec_->ch_layout.nb_channels > 0 ? codec_->ch_layout.nb_channels : 1;
            av_channel_layout_uninit(&codec_->ch_layout);
            av_channel_layout_default(&codec_->ch_layout, channels);
        }
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* swr = nullptr;
        // The output is interleaved float stereo at kSampleRate, whatever the file holds.
        if (swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_FLT, kSampleRate, &codec_->ch_layout,
                                codec_->sample_fmt, codec_->sample_rate, 0, nullptr) < 0 ||
            !swr || swr_init(swr) < 0) {
            // Not yet owned by swr_, so a context that was allocated but failed to initialise is
            // freed by hand.
            swr_free(&swr);
            error = "cannot convert the samples";
            return std::nullopt;
        }
        swr_.reset(swr);

        std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
        std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
        if (!packet || !frame) {
            error = "out of memory";
            return std::nullopt;
        }
        // The limit is tested before each read, so a long file is not read on once enough is
        // decoded.
        while (!full() && av_read_frame(format_.get(), packet.get()) >= 0) {
            if (packet->stream_index == stream_ &&
                avcodec_send_packet(codec_.get(), packet.get()) >= 0)
                drain(frame.get());
            // Done for packets of other streams too, since each read hands over a reference that
            // must be released before the packet is reused.
            av_packet_unref(packet.get());
        }
        avcodec_send_packet(codec_.get(), nullptr); // flush the decoder's delayed frames
        drain(frame.get());
        convert(nullptr, 0); // and the resampler's
        cutOff = full();
        if (pcm_.frames() == 0) {
            error = "no samples";
            return std::nullopt;
        }
        return std::move(pcm_);
    }

private:
    bool full() const { return pcm_.frames() >= maxFrames_; }

    // One packet may yield several frames or none, so frames are taken until the decoder wants
    // more input, reports its end or fails.
    void drain(AVFrame* frame) {
        while (!full() && avcodec_receive_frame(codec_.get(), frame) >= 0) {
            convert(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
            av_frame_unref(frame);
        }
    }

    void convert(const std::uint8_t** in, int inFrames) {
        // An upper bound that counts samples the resampler still holds, so the buffer is sized for
        // it first and trimmed to the real count afterwards. With two channels, room for 1200
        // frames adds 2400 samples; if 1100 arrive, 2200 stay.
        const int room = swr_get_out_samples(swr_.get(), inFrames);
        if (room <= 0) return;
        const std::size_t start = pcm_.samples.size();
        pcm_.samples.resize(start + static_cast<std::size_t>(room) * kChannels);
        // Interleaved output has a single plane, so one pointer is enough. It is taken after the
        // resize, which may move the storage.
        std::uint8_t* out = reinterpret_cast<std::uint8_t*>(pcm_.samples.data() + start);
        const int got = swr_convert(swr_.get(), &out, room, in, inFrames);
        pcm_.samples.resize(start + static_cast<std::size_t>(got > 0 ? got : 0) * kChannels);
        // The last block may overshoot the limit, so the surplus is cut here.
        if (pcm_.frames() > maxFrames_) pcm_.samples.resize(maxFrames_ * kChannels);
    }

    std::size_t maxFrames_;
    std::unique_ptr<AVFormatContext, FormatCloser> format_;
    std::unique_ptr<AVCodecContext, CodecFreer> codec_;
    std::unique_ptr<SwrContext, SwrFreer> swr_;
    int stream_ = -1;
    Pcm pcm_;
};

} // namespace
} // namespace stagekit::audio

// The module's entry point, with C linkage and default visibility so that it can be looked up by
// its plain name. The error and cutOff pointers must not be null; out is written only on success.
extern "C" __attribute__((visibility("default"))) bool
stagekit_audio_decode(const char* path, std::size_t maxFrames, stagekit::audio::Pcm* out,
                      std::string* error, bool* cutOff) {
    // FFmpeg's own log lines would clutter the game's log; our caller reports failures.
    av_log_set_level(AV_LOG_ERROR);
    auto pcm = stagekit::audio::Decoder(maxFrames).run(path, *error, *cutOff);
    if (!pcm) return false;
    *out = std::move(*pcm);
    return true;
}
