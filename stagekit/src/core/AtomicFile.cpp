#include "stagekit/core/AtomicFile.hpp"

#include "stagekit/core/Log.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace stagekit {

namespace {

std::function<void()>& beforeRenameHook() {
    static std::function<void()> hook;
    return hook;
}

std::string failure(const char* what, const std::string& path, int error) {
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

// Writes all of bytes to fd, retrying short and interrupted writes.
bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a rename in the file's directory durable.
void syncDirectory(const std::string& file) {
    const std::string dir = file.substr(0, file.find_last_of('/') + 1);
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string AtomicFile::write(const std::string& path, std::string_view bytes) {
    const std::string temp = path + std::string(kTemporarySuffix);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failure("cannot write", temp, errno);
    // The data must be on the disk before the rename makes it the file: otherwise a power cut
    // soon after can leave the new name with no content.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        return failure("cannot write", temp, written ? errno : writeError);
    }
    if (beforeRenameHook()) beforeRenameHook()();
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temp.c_str());
        return failure("cannot replace", path, renameError);
    }
    syncDirectory(path);
    return {};
}

std::string AtomicFile::checkWritable(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return std::strerror(EISDIR);
    const std::string temp = path + std::string(kTemporarySuffix);
    // A temporary that is already there (left by a killed write) is the write's to replace:
    // it is opened without truncating and stays; one made here is removed again.
    const bool existed = std::filesystem::exists(temp, ec);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    if (!existed) ::unlink(temp.c_str());
    return {};
}

int AtomicFile::removeStaleTemporaries(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= kTemporarySuffix.size() || !name.ends_with(kTemporarySuffix)) continue;
        std::error_code kind;
        if (!it->is_regular_file(kind)) continue;
        if (fs::remove(it->path(), kind)) {
            SKLOG("removed %s, left by a write that did not finish", it->path().c_str());
            ++removed;
        }
    }
    return removed;
}

void AtomicFile::setBeforeRenameHook(std::function<void()> hook) {
    beforeRenameHook() = std::move(hook);
}

} // namespace stagekit
