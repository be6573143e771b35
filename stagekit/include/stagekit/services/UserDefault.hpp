#pragma once
// UserDefault: the stored settings, a small typed key-value store kept in the writable
// directory. Reads and writes go to memory; flush() writes the file (to a temporary file that
// is then renamed over the old one, so an interrupted write never leaves a torn file).
// See docs/services.md for the file format.

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace stagekit {

class UserDefault {
public:
    // One stored value; its type is kept so that a key reads back as it was written.
    using Entry = std::variant<bool, int, float, double, std::string>;

    // The process-wide store; the file is read at the first call after start or reset.
    static UserDefault* getInstance();
    // The name of the settings file inside the writable directory.
    static constexpr const char* kFileName = "UserDefault.txt";

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {}) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes every value to the file; returns false (with a log line) when it cannot.
    bool flush();
    // The full path of the settings file.
    const std::string& filePath() const { return path_; }

private:
    UserDefault();
    void set(const std::string& key, Entry value);
    const Entry* find(const std::string& key) const;

    std::string path_;
    std::map<std::string, Entry> values_;
};

} // namespace stagekit
