#pragma once
// AtomicFile: how the engine writes the files it keeps (the stored settings, saved pictures).
// A reader, a killed process or a power cut sees the old file or the new one whole, never a
// part of either: the bytes go to "<path>.tmp" beside the file, are flushed to the disk, and
// only then renamed over it; the directory is synced so that the rename itself lasts.

#include <functional>
#include <string>
#include <string_view>

namespace stagekit {

class AtomicFile {
public:
    // The suffix of the temporary file beside the one being written.
    static constexpr std::string_view kTemporarySuffix = ".tmp";

    // Writes bytes to path as above. Returns an empty string, or the reason it failed (the
    // old file is then untouched and no temporary is left).
    static std::string write(const std::string& path, std::string_view bytes);
    // Empty when a write to path could go ahead now (its temporary can be made beside it and
    // path is no directory); otherwise the system's reason ("No such file or directory"). It
    // makes the temporary and removes it again, so it answers for this process's rights on
    // this filesystem, not for permission bits read from outside.
    static std::string checkWritable(const std::string& path);
    // Removes the temporaries that a write killed before its rename left in dir; returns how
    // many. The launch calls it for the writable directory.
    static int removeStaleTemporaries(const std::string& dir);
    // Runs after the temporary is on the disk and before the rename; the tests kill the
    // process there. An empty function removes it.
    static void setBeforeRenameHook(std::function<void()> hook);
};

} // namespace stagekit
