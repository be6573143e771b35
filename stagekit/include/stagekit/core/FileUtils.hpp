#pragma once
// Where the game's files are: the asset directory (pictures, sounds, particle files shipped
// with the game) and the writable directory (settings, the saved picture).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace stagekit {

class FileUtils {
public:
    // The asset directory, ending with '/'. Found as: the override, else $MENDORA_ASSETS,
    // else "assets/" beside the executable or one level up (looked for once a run).
    static std::string assetDirectory();
    static void setAssetDirectory(std::string dir);
    // The writable directory, ending with '/' (callers append file names), created on first
    // use: the override, else $MENDORA_DATA_DIR, else $XDG_DATA_HOME/mendora/, else
    // ~/.local/share/mendora/.
    static std::string getWritablePath();
    static void setWritablePath(std::string dir);
    // Creates the writable directory and makes sure a file can be written into it; empty, or
    // "cannot use the data directory DIR: " and the system's reason. The launcher asks before
    // the first frame, so that settings that could never be saved stop the run at once.
    static std::string checkWritablePath();
    // A full path for a file name: names that are already absolute stay as they are,
    // others are resolved in the asset directory.
    static std::string fullPathForFilename(const std::string& name);
    // True when a regular file exists at path.
    static bool isFileExist(const std::string& path);
    // True when anything is at path: a file, a directory, a device, a pipe, a link (also one
    // that leads nowhere). With isFileExist false it tells a missing file from one that is
    // there but cannot be read as a file.
    static bool isAnythingAt(const std::string& path);
    // The whole file, or nothing when it is missing, unreadable or larger than maxBytes.
    static std::optional<std::vector<unsigned char>> readFile(const std::string& path,
                                                              std::size_t maxBytes);
    // Forgets the overrides.
    static void reset();
};

} // namespace stagekit
