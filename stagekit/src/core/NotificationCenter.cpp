#include "stagekit/core/NotificationCenter.hpp"

#include "stagekit/core/ResettableInstance.hpp"

#include <algorithm>

namespace stagekit {

NotificationCenter* NotificationCenter::getInstance() {
    return ResettableInstance<NotificationCenter>::get(
        [] { return std::make_unique<NotificationCenter>(); });
}

std::uint64_t NotificationCenter::addObserver(const std::string& name, Observer observer) {
    entries_.push_back({++nextId_, name, std::move(observer)});
    return nextId_;
}

void NotificationCenter::removeObserver(std::uint64_t id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void NotificationCenter::postNotification(const std::string& name, Object* object) {
    // Observers may add or remove observers: call a snapshot of the ids, skipping the ones
    // removed meanwhile.
    std::vector<std::uint64_t> ids;
    for (const Entry& e : entries_)
        if (e.name == name) ids.push_back(e.id);
    for (std::uint64_t id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) continue;
        Observer call = it->observer; // a copy: the observer may remove itself
        call(object);
    }
}

void NotificationCenter::removeAllObservers() {
    entries_.clear();
}

} // namespace stagekit
