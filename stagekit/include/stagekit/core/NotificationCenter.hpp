#pragma once
// Named notifications inside the process: code posts a name, observers of that name run.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace stagekit {

class Object;

class NotificationCenter {
public:
    using Observer = std::function<void(Object* object)>;

    // The process-wide centre (emptied by Director::reset()).
    static NotificationCenter* getInstance();
    // Calls observer whenever name is posted; returns an id for removeObserver.
    std::uint64_t addObserver(const std::string& name, Observer observer);
    // Stops an observer (also from inside its own call); an unknown id is ignored.
    void removeObserver(std::uint64_t id);
    // Calls every observer of name, in the order they were added, with object (may be null).
    void postNotification(const std::string& name, Object* object = nullptr);
    void removeAllObservers();

private:
    struct Entry {
        std::uint64_t id;
        std::string name;
        Observer observer;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 0;
};

} // namespace stagekit
