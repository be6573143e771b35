#include "stagekit/core/FileUtils.hpp"

#include "stagekit/core/Log.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace stagekit {

namespace fs = std::filesystem;

namespace {
std::string& assetOverride() {
    static std::string dir;
    return dir;
}
std::string& writableOverride() {
    static std::string dir;
    return dir;
}

std::string withSlash(std::string dir) {
    // An empty string stays empty, because the overrides use it to mean "not set"; setting an
    // empty directory thus brings back the default lookup.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

fs::path executableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : exe.parent_path();
}

std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string();
}

// "assets/" beside the executable or one level up, looked for once: the executable does not
// move while it runs, and every picture, sound and particle file is named through this. (Read
// again for each name, the link and the two directories cost 8 us a name: 1.5 ms in the one
// frame where the designer's tick hands the cache its 181 held pictures back.)
const std::string& besideExecutable() {
    static const std::string dir = [] {
        const fs::path exe = executableDir();
        std::error_code ec;
        for (const fs::path& candidate : {exe / "assets", exe.parent_path() / "assets"})
            if (fs::is_directory(candidate, ec)) return withSlash(candidate.string());
        return withSlash((exe / "assets").string());
    }();
    return dir;
}
} // namespace

std::string FileUtils::assetDirectory() {
    if (!assetOverride().empty()) return assetOverride();
    if (std::string env = envOr("MENDORA_ASSETS"); !env.empty()) return withSlash(env);
    return besideExecutable();
}

void FileUtils::setAssetDirectory(std::string dir) {
    assetOverride() = withSlash(std::move(dir));
}

namespace {
// The writable directory's name, ending with '/', not yet created.
std::string writableDirectory() {
    std::string dir = writableOverride();
    if (dir.empty()) dir = envOr("MENDORA_DATA_DIR");
    if (dir.empty()) {
        // A relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
        std::string base = envOr("XDG_DATA_HOME");
        if (base.empty() || base.front() != '/')
            base = envOr("HOME").empty() ? "/tmp" : envOr("HOME") + "/.local/share";
        dir = base + "/mendora";
    }
    return withSlash(dir);
}
} // namespace

std::string FileUtils::getWritablePath() {
    const std::string dir = writableDirectory();
    // Created on first use of each directory; later calls only return the path.
    static std::string created;
    if (created != dir) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec)
            SKLOG("cannot create the writable directory %s: %s", dir.c_str(), ec.message().c_str());
        else
            created = dir;
    }
    return dir;
}

std::string FileUtils::checkWritablePath() {
    const std::string dir = writableDirectory();
    const std::string refused = "cannot use the data directory " + dir + ": ";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return refused + ec.message();
    // A file of a name of its own, made and removed: only writing one shows that this
    // process may (a read-only mount or a full quota answers here, not in the mode bits).
    std::string probe = dir + ".write-check-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return refused + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

void FileUtils::setWritablePath(std::string dir) {
    writableOverride() = withSlash(std::move(dir));
}

std::string FileUtils::fullPathForFilename(const std::string& name) {
    // Absolute paths pass through unchanged, and an empty name stays empty instead of becoming the
    // asset directory.
    if (name.empty() || name.front() == '/') return name;
    return assetDirectory() + name;
}

bool FileUtils::isFileExist(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileUtils::isAnythingAt(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

std::optional<std::vector<unsigned char>> FileUtils::readFile(const std::string& path,
                                                              std::size_t maxBytes) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // The size is checked before memory is reserved; a file of exactly maxBytes is still accepted.
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> data(static_cast<std::size_t>(size));
    // A file that has shrunk since its size was taken fails the read and gives no result rather
    // than partial data. An empty file gives an empty vector.
    if (size > 0 &&
        !in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return data;
}

void FileUtils::reset() {
    assetOverride().clear();
    writableOverride().clear();
}

} // namespace stagekit
