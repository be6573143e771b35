#include "stagekit/services/MessageBridge.hpp"

#include "services/JsonValue.hpp"
#include "stagekit/core/Action.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Node.hpp"
#include "stagekit/core/ResettableInstance.hpp"
#include "stagekit/core/Scheduler.hpp"

namespace stagekit {

namespace {

// The node whose scheduled update pumps the bridge each frame.
class PumpNode : public Node {
public:
    void update(float) override {
        if (MessageBridge* bridge = ResettableInstance<MessageBridge>::existing()) bridge->pump();
    }
};

// Calls the handler with its target when the action manager first steps it.
class DeliverAction : public ActionInstant {
public:
    DeliverAction(MessageBridge::Handler handler, Value params)
        : handler_(std::move(handler)), params_(std::move(params)) {}
    void update(float) override {
        if (!target_ || !handler_) return;
        // The handler may replace the scene and so release our target: keep it meanwhile.
        Ref<Node> target(target_);
        MessageBridge::Handler handler = std::move(handler_);
        handler(target.get(), params_);
    }

private:
    MessageBridge::Handler handler_;
    Value params_;
};

} // namespace

MessageBridge* MessageBridge::getInstance() {
    // The platform side may be the first caller, on its own thread: creation is locked and
    // touches nothing of the engine (the per-frame pump starts with the first registration,
    // on the main thread).
    static std::mutex creation;
    std::lock_guard lock(creation);
    return ResettableInstance<MessageBridge>::get(
        [] { return std::unique_ptr<MessageBridge>(new MessageBridge()); });
}

MessageBridge::MessageBridge() = default;

void MessageBridge::startPump() {
    if (pumpNode_) return;
    pumpNode_ = new PumpNode();
    pumpNode_->release(); // the Ref holds the only reference
    Director::getInstance()->getScheduler()->scheduleUpdate(pumpNode_.get(), 0, false);
    pumping_.store(true);
}

// Only Director::reset() destroys the bridge, after the director (and its scheduler, which
// points at pumpNode_) is gone.
MessageBridge::~MessageBridge() = default;

void MessageBridge::registerHandler(const std::string& group, const std::string& name, Node* target,
                                    Handler handler) {
    if (!target || !handler) {
        SKLOG("message bridge: registration of %s without a target or handler ignored",
              name.c_str());
        return;
    }
    startPump();
    registrations_.push_back({group, name, target, std::move(handler), target->isRunning()});
}

void MessageBridge::removeGroup(const std::string& group) {
    std::erase_if(registrations_, [&](const Registration& r) { return r.group == group; });
}

void MessageBridge::receive(const std::string& jsonText) {
    // Before the first registration there is no handler for any name: nothing to queue.
    if (!pumping_.load()) return;
    std::lock_guard lock(queueMutex_);
    if (queue_.size() >= kMaxQueued || jsonText.size() > kMaxMessageBytes) {
        ++dropped_; // logged on the main thread: the log is not ours to call from here
        return;
    }
    queue_.push_back(jsonText);
}

void MessageBridge::dropEndedRegistrations() {
    for (Registration& r : registrations_)
        if (r.target->isRunning()) r.seenRunning = true;
    // A target that has been on the stage and left, or one never shown that nothing but the
    // bridge holds any more, can never receive a message the game wants.
    std::erase_if(registrations_, [](const Registration& r) {
        if (r.target->isRunning()) return false;
        return r.seenRunning || r.target->retainCount() == 1;
    });
}

void MessageBridge::pump() {
    dropEndedRegistrations();
    std::deque<std::string> messages;
    std::size_t dropped = 0;
    {
        std::lock_guard lock(queueMutex_);
        messages.swap(queue_);
        dropped = std::exchange(dropped_, 0);
    }
    if (dropped) SKLOG("message bridge: %zu messages dropped (too many or too long)", dropped);
    for (const std::string& text : messages) deliver(text);
}

void MessageBridge::deliver(const std::string& text) {
    std::string error;
    auto message = json::parseMessage(text, error);
    if (!message) {
        SKLOG("message bridge: %s", error.c_str());
        return;
    }
    for (const Registration& r : registrations_) {
        if (r.name != message->name) continue;
        r.target->runAction(new DeliverAction(r.handler, std::move(message->params)))->release();
        return;
    }
    // No registration under that name: the message is ignored.
}

} // namespace stagekit
