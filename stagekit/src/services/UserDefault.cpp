/*
 * Holds the settings in memory as typed entries by key. The constructor reads them from the file
 * once; after that getters and setters touch only the map, and flush() alone writes it back.
 * Getters go through find() and use the caller's default when the key is absent or its type does
 * not fit.
 */
#include "stagekit/services/UserDefault.hpp"
#include "stagekit/core/AtomicFile.hpp"
#include "stagekit/core/ResettableInstance.hpp"

#include "services/SettingsFile.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Log.hpp"

namespace stagekit {

namespace {

// Converts whichever number type the entry holds, so a key may be written as one type and read as
// another: a stored float 2.9 read as int gives 2. A string entry yields the fallback.
template <class T>
T numberOf(const UserDefault::Entry& entry, T fallback) {
    if (const auto* b = std::get_if<bool>(&entry)) return static_cast<T>(*b ? 1 : 0);
    if (const auto* i = std::get_if<int>(&entry)) return static_cast<T>(*i);
    if (const auto* f = std::get_if<float>(&entry)) return static_cast<T>(*f);
    if (const auto* d = std::get_if<double>(&entry)) return static_cast<T>(*d);
    return fallback;
}

} // namespace

UserDefault* UserDefault::getInstance() {
    // A reset drops the instance without flushing: a test's unflushed writes must not reach
    // the next test.
    return ResettableInstance<UserDefault>::get(
        [] { return std::unique_ptr<UserDefault>(new UserDefault()); });
}

// Each early return leaves values_ empty but path_ set, so the getters give their defaults and a
// later flush() still knows where to write.
UserDefault::UserDefault() : path_(FileUtils::getWritablePath() + kFileName) {
    if (!FileUtils::isFileExist(path_)) {
        // Nothing there is a first run. Something that is no file (a pipe, a device, a
        // directory) is never read (a pipe would block the start); the next flush replaces
        // it if it can.
        if (FileUtils::isAnythingAt(path_))
            SKLOG("settings file %s is not a regular file; starting with no settings",
                  path_.c_str());
        return;
    }
    const auto data = FileUtils::readFile(path_, settings::kMaxFileBytes);
    if (!data) {
        SKLOG("settings file %s is unreadable or too large; starting with no settings",
              path_.c_str());
        return;
    }
    std::string error;
    auto values = settings::parse(
        std::string_view(reinterpret_cast<const char*>(data->data()), data->size()), &error);
    if (!values) {
        SKLOG("settings file %s is corrupt (%s); starting with no settings", path_.c_str(),
              error.c_str());
        return;
    }
    // Taken over only once the whole text has parsed, so a corrupt file never leaves half its
    // settings behind.
    values_ = std::move(*values);
}

// Null means the key is absent. The pointer leads into values_, so setting the same key again
// changes what it points at.
const UserDefault::Entry* UserDefault::find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void UserDefault::set(const std::string& key, Entry value) {
    if (key.empty()) {
        SKLOG("settings: ignoring a value with an empty key");
        return;
    }
    // The new value brings its own type: an int stored over a string makes the key a number.
    values_.insert_or_assign(key, std::move(value));
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const Entry* e = find(key);
    // The default travels through numberOf() as 1 or 0, so a string entry gives it back unchanged;
    // a stored 3 reads as true, a stored 0 as false.
    return e ? numberOf<int>(*e, defaultValue ? 1 : 0) != 0 : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const Entry* e = find(key);
    return e ? numberOf<int>(*e, defaultValue) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    const Entry* e = find(key);
    return e ? numberOf<float>(*e, defaultValue) : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    const Entry* e = find(key);
    return e ? numberOf<double>(*e, defaultValue) : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key,
                                         const std::string& defaultValue) const {
    const Entry* e = find(key);
    // Numbers are not turned into text: a stored int 5 gives the default, not "5".
    const auto* s = e ? std::get_if<std::string>(e) : nullptr;
    return s ? *s : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value);
}
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, value);
}
void UserDefault::setFloatForKey(const std::string& key, float value) {
    set(key, value);
}
void UserDefault::setDoubleForKey(const std::string& key, double value) {
    set(key, value);
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

bool UserDefault::flush() {
    const std::string text = settings::write(values_);
    // The same limit the constructor reads with; a larger file would be refused at the next start.
    if (text.size() > settings::kMaxFileBytes) {
        SKLOG("settings: %zu bytes exceed the file limit; not written", text.size());
        return false;
    }
    // An empty error means success. After a failure the entries stay in memory, so flush() can be
    // called again.
    if (const std::string error = AtomicFile::write(path_, text); !error.empty()) {
        SKLOG("settings: %s", error.c_str());
        return false;
    }
    return true;
}

} // namespace stagekit
