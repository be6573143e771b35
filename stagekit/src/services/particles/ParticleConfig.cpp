/*
 * Turns the bytes of a property list into a ParticleConfig, or into nothing plus a text saying
 * why. fromFile reads the file and hands its bytes to parse, which owns the parsed tree while a
 * Reader fetches members from the root dictionary. readAll takes the plain members and then checks
 * them as a set; readTexture follows it and unpacks an embedded image. The Reader keeps the text
 * of the first failure, each step passes false upwards, and parse then drops the half-filled
 * config and hands that text to its caller.
 */
#include "stagekit/services/ParticleConfig.hpp"

#include "services/particles/Base64Gzip.hpp"
#include "stagekit/core/FileUtils.hpp"

#include <plist/plist.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace stagekit {

namespace {

// plist_t is a void pointer, so a unique_ptr of void can own the tree through this deleter.
// Freeing the root frees its nodes too: what plist_dict_get_item returns is borrowed and must not
// be freed by itself.
struct PlistFree {
    void operator()(plist_t p) const { plist_free(p); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// Reads typed members of the root dictionary; the first wrong member stops the parse.
class Reader {
public:
    // Borrows the dictionary, so the tree's owner has to outlive the Reader.
    explicit Reader(plist_t dict) : dict_(dict) {}

    // A number member (real or integer); absent members keep the default.
    bool number(const char* key, float& out) {
        plist_t node = plist_dict_get_item(dict_, key);
        if (!node) return true;
        double value = 0;
        switch (plist_get_node_type(node)) {
        case PLIST_REAL:
            plist_get_real_val(node, &value);
            break;
        case PLIST_UINT: {
            std::uint64_t u = 0;
            plist_get_uint_val(node, &u);
            // Negative integers are stored in two's complement.
            value = static_cast<double>(static_cast<std::int64_t>(u));
            break;
        }
        case PLIST_BOOLEAN: { // some writers store flags such as rotationIsDir as booleans
            std::uint8_t b = 0;
            plist_get_bool_val(node, &b);
            value = b ? 1 : 0;
            break;
        }
        default:
            return fail(std::string("\"") + key + "\" is not a number");
        }
        // Beyond float range or not finite: no particle system means this.
        if (!std::isfinite(value) || std::fabs(value) > 1e7)
            return fail(std::string("\"") + key + "\" is out of range");
        // Reached only once the value has passed the checks, so a refused member leaves out as it
        // was. Whole numbers up to the 1e7 limit are exact in a float (it holds them up to
        // 16777216), which the later tests for whole values count on.
        out = static_cast<float>(value);
        return true;
    }

    bool string(const char* key, std::string& out) {
        plist_t node = plist_dict_get_item(dict_, key);
        if (!node) return true;
        if (plist_get_node_type(node) != PLIST_STRING)
            return fail(std::string("\"") + key + "\" is not a string");
        std::uint64_t length = 0;
        // The text still belongs to the node, hence the copy into out.
        const char* s = plist_get_string_ptr(node, &length);
        out.assign(s ? s : "", s ? static_cast<std::size_t>(length) : 0);
        return true;
    }

    // Joins prefix and channel into the key: "startColor" reads "startColorRed" and so on. Each
    // channel is optional, so a colour may mix values from the file with defaults.
    bool color(const char* prefix, Color4F& out) {
        const std::string p = prefix;
        return number((p + "Red").c_str(), out.r) && number((p + "Green").c_str(), out.g) &&
               number((p + "Blue").c_str(), out.b) && number((p + "Alpha").c_str(), out.a);
    }

    // The axis is a small letter in the key: "gravity" reads "gravityx" and "gravityy".
    bool vec(const char* prefix, Vec2& out) {
        const std::string p = prefix;
        return number((p + "x").c_str(), out.x) && number((p + "y").c_str(), out.y);
    }

    // Keeps the first reason and ignores later ones. It returns false so that a caller can fail
    // and leave in one statement.
    bool fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }
    const std::string& error() const { return error_; }

private:
    plist_t dict_;
    std::string error_;
};

// The blend factors OpenGL ES 2.0 knows.
bool isBlendFactor(float f) {
    // The round trip through int refuses fractions: 770.5 becomes 770 and no longer matches. The
    // cast is in range because number() has already limited the value to 1e7.
    const int v = static_cast<int>(f);
    if (static_cast<float>(v) != f) return false;
    return v == 0 || v == 1 || (v >= 0x0300 && v <= 0x0308) || (v >= 0x8001 && v <= 0x8004);
}

// Members of both emitter modes are read, whichever mode the file picks. The && chain ends at the
// first wrong member, leaving the later ones unread.
bool readAll(Reader& r, ParticleConfig& c) {
    // These go through floats because number() yields nothing else; they are converted after their
    // checks below. The values here stand when the file lacks the member.
    float maxParticles = 0, emitterType = 0, positionType = 0, blendSrc = 1, blendDst = 0x0303;
    float rotationIsDir = 0;
    const bool ok =
        r.number("maxParticles", maxParticles) && r.number("duration", c.duration) &&
        r.number("particleLifespan", c.life) && r.number("particleLifespanVariance", c.lifeVar) &&
        r.number("angle", c.angle) && r.number("angleVariance", c.angleVar) &&
        r.number("emitterType", emitterType) && r.vec("gravity", c.gravity.gravity) &&
        r.number("speed", c.gravity.speed) && r.number("speedVariance", c.gravity.speedVar) &&
        r.number("radialAcceleration", c.gravity.radialAccel) &&
        r.number("radialAccelVariance", c.gravity.radialAccelVar) &&
        r.number("tangentialAcceleration", c.gravity.tangentialAccel) &&
        r.number("tangentialAccelVariance", c.gravity.tangentialAccelVar) &&
        r.number("rotationIsDir", rotationIsDir) && r.number("maxRadius", c.radius.startRadius) &&
        r.number("maxRadiusVariance", c.radius.startRadiusVar) &&
        r.number("minRadius", c.radius.endRadius) &&
        r.number("minRadiusVariance", c.radius.endRadiusVar) &&
        r.number("rotatePerSecond", c.radius.rotatePerSecond) &&
        r.number("rotatePerSecondVariance", c.radius.rotatePerSecondVar) &&
        r.number("startParticleSize", c.startSize) &&
        r.number("startParticleSizeVariance", c.startSizeVar) &&
        r.number("finishParticleSize", c.endSize) &&
        r.number("finishParticleSizeVariance", c.endSizeVar) &&
        r.color("startColor", c.startColor) && r.color("startColorVariance", c.startColorVar) &&
        r.color("finishColor", c.endColor) && r.color("finishColorVariance", c.endColorVar) &&
        r.number("rotationStart", c.startSpin) &&
        r.number("rotationStartVariance", c.startSpinVar) && r.number("rotationEnd", c.endSpin) &&
        r.number("rotationEndVariance", c.endSpinVar) &&
        r.vec("sourcePosition", c.sourcePosition) && r.vec("sourcePositionVariance", c.posVar) &&
        r.number("blendFuncSource", blendSrc) && r.number("blendFuncDestination", blendDst) &&
        r.number("positionType", positionType) && r.string("textureFileName", c.textureFileName);
    if (!ok) return false;

    // Checked before the cast to int, which would quietly turn 10.5 into 10. Zero is allowed and
    // gives an emission rate of 0.
    if (maxParticles < 0 || maxParticles > ParticleConfig::kMaxParticlesLimit ||
        maxParticles != std::floor(maxParticles))
        return r.fail("\"maxParticles\" must be a whole number from 0 to " +
                      std::to_string(ParticleConfig::kMaxParticlesLimit));
    c.maxParticles = static_cast<int>(maxParticles);
    // Comparing exactly refuses fractions such as 0.5 as well, so the cast below can yield just 0
    // or 1.
    if (emitterType != 0 && emitterType != 1) return r.fail("unknown \"emitterType\"");
    c.mode = static_cast<EmitterMode>(static_cast<int>(emitterType));
    if (positionType != 0 && positionType != 1 && positionType != 2)
        return r.fail("unknown \"positionType\"");
    c.positionType = static_cast<PositionType>(static_cast<int>(positionType));
    if (!isBlendFactor(blendSrc) || !isBlendFactor(blendDst)) return r.fail("unknown blend factor");
    c.blendSrc = static_cast<unsigned>(blendSrc);
    c.blendDst = static_cast<unsigned>(blendDst);
    c.gravity.rotationIsDir = rotationIsDir != 0;
    if (c.duration < 0) c.duration = -1; // every negative duration means endless
    // A lifespan of 0 must not reach the division below. With 100 particles, a lifespan of 2 gives
    // a rate of 50 and a lifespan of 0 gives 0.
    if (c.life < 0) c.life = 0;
    // The emitter keeps the pool full: one particle per life/maxParticles seconds.
    c.emissionRate = c.life > 0 ? static_cast<float>(c.maxParticles) / c.life : 0;
    return true;
}

// Fills textureData from a data node or from base64 text. A missing member or empty text is no
// error: textureData is left alone and textureFileName keeps what readAll stored.
bool readTexture(plist_t dict, Reader& r, ParticleConfig& c) {
    plist_t node = plist_dict_get_item(dict, "textureImageData");
    if (!node) return true;
    std::string text;
    if (plist_get_node_type(node) == PLIST_DATA) {
        // Some writers store the bytes as <data>: then they are the gzip stream itself.
        char* bytes = nullptr;
        std::uint64_t length = 0;
        // libplist hands over an allocated copy that the caller must free, so it is moved into a
        // vector and released before anything can return.
        plist_get_data_val(node, &bytes, &length);
        std::vector<unsigned char> raw(bytes, bytes + length);
        std::free(bytes);
        std::string error;
        auto inflated = particles::inflateBounded(raw, ParticleConfig::kMaxTextureBytes, error);
        if (!inflated) return r.fail("\"textureImageData\": " + error);
        c.textureData = std::move(*inflated);
        return true;
    }
    if (!r.string("textureImageData", text)) return false;
    if (text.empty()) return true;
    // Tested before decoding, so the text's length also bounds the memory the decoded bytes take.
    if (text.size() > ParticleConfig::kMaxFileBytes) return r.fail("\"textureImageData\" too long");
    auto compressed = particles::decodeBase64(text);
    if (!compressed) return r.fail("\"textureImageData\" is not base64");
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G'};
    // The size test comes first because std::equal would read past the end of a shorter buffer.
    // Compressed data cannot be mistaken for a PNG: gzip begins with 0x1F, and the low half of a
    // zlib stream's first byte is 8, not 9.
    if (compressed->size() >= 4 && std::equal(kPng, kPng + 4, compressed->begin())) {
        c.textureData = std::move(*compressed); // a PNG stored without compression
        return true;
    }
    std::string error;
    // A small stream can inflate to a huge one, so the limit applies to the output and going over
    // it fails the parse.
    auto inflated = particles::inflateBounded(*compressed, ParticleConfig::kMaxTextureBytes, error);
    if (!inflated) return r.fail("\"textureImageData\": " + error);
    c.textureData = std::move(*inflated);
    return true;
}

} // namespace

// error is written on failure alone; a successful parse leaves the caller's text untouched.
std::optional<ParticleConfig> ParticleConfig::parse(const unsigned char* data, std::size_t size,
                                                    std::string& error) {
    if (!data || size == 0) {
        error = "empty file";
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        error = "file too large";
        return std::nullopt;
    }
    // Stays null when the bytes cannot be parsed, and the test of root below relies on that
    // instead of a return code.
    plist_t raw = nullptr;
    plist_from_memory(reinterpret_cast<const char*>(data), static_cast<std::uint32_t>(size), &raw);
    PlistPtr root(raw);
    if (!root) {
        error = "not a property list";
        return std::nullopt;
    }
    if (plist_get_node_type(root.get()) != PLIST_DICT) {
        error = "the property list is not a dictionary";
        return std::nullopt;
    }
    ParticleConfig config;
    Reader reader(root.get());
    // The order matters: readTexture is skipped once readAll has failed, so the reported reason is
    // that of the first bad member.
    if (!readAll(reader, config) || !readTexture(root.get(), reader, config)) {
        error = reader.error();
        return std::nullopt;
    }
    return config;
}

std::optional<ParticleConfig> ParticleConfig::fromFile(const std::string& file,
                                                       std::string& error) {
    const std::string path = FileUtils::fullPathForFilename(file);
    const auto bytes = FileUtils::readFile(path, kMaxFileBytes);
    if (!bytes) {
        // readFile gives no reason for failing, so the path is looked up again just to choose the
        // message.
        error = FileUtils::isFileExist(path) ? "file unreadable or too large" : "no such file";
        return std::nullopt;
    }
    return parse(bytes->data(), bytes->size(), error);
}

} // namespace stagekit
