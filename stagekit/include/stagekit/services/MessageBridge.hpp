#pragma once
// MessageBridge: named messages from the app's platform side to the game. The game registers
// handlers {group, method name, target node, handler}; the platform sends a JSON text
//   {"calling_method_name": "<name>", "calling_method_params": <any JSON value>}
// from any thread. At the next frame, on the main thread, the first registration with that
// name gets the parameters as a Value, through an action run on its target node.
// A registration ends when its target leaves the stage (or, never shown, when nothing but
// the bridge holds it any more) or its group is removed.

#include "stagekit/core/Ref.hpp"
#include "stagekit/services/Value.hpp"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace stagekit {

class Node;

class MessageBridge {
public:
    using Handler = std::function<void(Node* target, const Value& params)>;
    // Messages waiting beyond this many are dropped (the platform side cannot flood us).
    static constexpr std::size_t kMaxQueued = 256;
    // Longer message texts are dropped.
    static constexpr std::size_t kMaxMessageBytes = 64 * 1024;

    // The process-wide bridge (reset by Director::reset()); any thread may make it.
    static MessageBridge* getInstance();
    ~MessageBridge();

    // Adds a registration; the bridge keeps target alive while it is registered. Main thread.
    void registerHandler(const std::string& group, const std::string& name, Node* target,
                         Handler handler);
    // Ends every registration of the group. Main thread.
    void removeGroup(const std::string& group);
    // The platform's entry: queues the message text for the next frame. Any thread.
    void receive(const std::string& jsonText);
    // Registrations alive now.
    std::size_t registrationCount() const { return registrations_.size(); }

    // Once a frame (the bridge's own scheduled update): ends registrations whose target left
    // the stage, then hands out the queued messages in the order they arrived.
    void pump();

private:
    MessageBridge();
    void startPump();
    void dropEndedRegistrations();
    void deliver(const std::string& text);

    struct Registration {
        std::string group;
        std::string name;
        Ref<Node> target;
        Handler handler;
        bool seenRunning = false; // the target was on the stage at some frame
    };
    std::vector<Registration> registrations_; // main thread only
    Ref<Node> pumpNode_;                      // carries the per-frame update, once started
    std::atomic<bool> pumping_{false};        // read by receive() on any thread

    std::mutex queueMutex_; // guards queue_ and dropped_: receive() runs on any thread
    std::deque<std::string> queue_;
    std::size_t dropped_ = 0;
};

} // namespace stagekit
